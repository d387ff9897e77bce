/*
 * Emits, moves and draws 2D particles. StepAll calls Simulate on each active system; Simulate ages
 * and moves the existing particles first and then emits, so new ones start at age 0 and first move
 * in the next step. Play sets both flags and Stop clears both. When a cycle ends by itself,
 * `emitting` falls first and `playing` follows once the last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registries.h"
#include "engine/time/Time.h"

namespace engine {

Registry<ParticleSystem>& ParticleSystem::All() {
    return Registries::All<ParticleSystem>();
}

// Settings are copied by name, so a new setting must be added here or clones will miss it.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer(o), duration(o.duration), loop(o.loop), playOnAwake(o.playOnAwake),
      maxParticles(o.maxParticles), startLifetime(o.startLifetime), startSpeed(o.startSpeed),
      startSize(o.startSize), startRotation(o.startRotation), angularVelocity(o.angularVelocity),
      startColorMin(o.startColorMin), startColorMax(o.startColorMax), gravity(o.gravity),
      emissionRate(o.emissionRate), bursts(o.bursts), shapeRadius(o.shapeRadius), coneAngle(o.coneAngle),
      direction(o.direction), fadeOut(o.fadeOut), endSizeMultiplier(o.endSizeMultiplier),
      useUnscaledTime(o.useUnscaledTime), randomSeed(o.randomSeed), sprite(o.sprite) {
} // a clone starts without particles and stopped

ParticleSystem::~ParticleSystem() {
    Registries::Leave(this);
}

void ParticleSystem::OnAttached() {
    Renderer::OnAttached();
    All().Add(this);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop(true);
}

void ParticleSystem::StepAll() {
    All().ForEach([](ParticleSystem* p) {
        if (!p->isActiveAndEnabled()) return;
        p->Simulate(p->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    });
}

float ParticleSystem::Next01() {
    // splitmix64, private to this system so its particles do not shift the game's draws.
    std::uint64_t z = (rng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 24 bits, as many as a float holds exactly, so the result is at least 0 and
    // always below 1.
    return float(z >> 40) / float(1ull << 24);
}

void ParticleSystem::Play() {
    // While emitting, another call restarts nothing. A system that has finished emitting but still
    // has particles begins a new cycle and keeps them.
    if (playing && emitting) return;
    playing = emitting = true;
    cycleTime = 0;
    emissionDebt = 0;
    // A non-zero seed repeats the same sequence on each start; 0 takes new bits from Random.
    rng = randomSeed ? randomSeed : Random::NextBits();
}

void ParticleSystem::Stop(bool clear) {
    playing = emitting = false;
    if (clear) particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit the particle is dropped, not queued for later.
    if (int(particles.size()) >= maxParticles) return;
    // The order of the random draws below is part of what a seed produces; reordering them changes
    // the look of systems with a fixed seed.
    Particle p;
    Vector3 origin = transform()->position();
    float base = std::atan2(direction.y, direction.x) + transform()->eulerZ() * Mathf::Deg2Rad;
    // Half the cone to either side of the base: a cone of 30 degrees gives -15 to 15.
    float heading = base + (Next01() - 0.5f) * coneAngle * Mathf::Deg2Rad;
    float speed = Pick(startSpeed);
    // The square root spreads points evenly over the disc's area, where a plain draw would crowd
    // the centre. A draw of 0.25 lands at half the radius.
    float r = shapeRadius * std::sqrt(Next01());
    float around = Next01() * 2 * Mathf::PI;
    p.position = Vector2{origin.x, origin.y} + Vector2{std::cos(around), std::sin(around)} * r;
    p.velocity = Vector2{std::cos(heading), std::sin(heading)} * speed;
    // The floor keeps Simulate from dividing by a zero lifetime.
    p.lifetime = std::max(1e-4f, Pick(startLifetime));
    p.startSize = p.size = Pick(startSize);
    p.startColor = p.color = Color::Lerp(startColorMin, startColorMax, Next01());
    p.rotation = Pick(startRotation);
    p.angularVelocity = Pick(angularVelocity);
    particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles)
        p.age += dt;
    // Expired particles go before the move, which keeps t below within 0 to 1 and frees room under
    // maxParticles for this step's emission.
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
    for (Particle& p : particles) {
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        float t = p.age / p.lifetime;
        // Worked out from the start value each step, so nothing accumulates. With
        // endSizeMultiplier 0.5, a particle of size 2 is 1.5 halfway through its life.
        p.size = p.startSize * Mathf::LerpUnclamped(1, endSizeMultiplier, t);
        p.color = p.startColor;
        if (fadeOut) p.color.a *= 1 - t;
    }

    if (emitting) {
        // Walk the cycle in pieces that end at the cycle's end, so bursts and the rate
        // follow every wrap of a looping system even on a long frame.
        float start = cycleTime, end = cycleTime + dt;
        // Looping with duration 1, cycleTime 0.9 and dt 0.3, the first pass covers 0.9 to 1 and
        // the second 0 to 0.2, where cycleTime ends up. The cap bounds the work when dt is many
        // times the duration.
        for (int wraps = 0; wraps < 100; ++wraps) {
            float segEnd = duration > 0 ? std::min(end, duration) : end;
            // The end is excluded, so a burst on the border between two steps fires once, in the
            // later one.
            for (const ParticleBurst& b : bursts)
                if (b.time >= start && b.time < segEnd) Emit(b.count);
            // The fraction owed carries over: at 25 a second and steps of 0.1, the debt of 2.5
            // emits 2 and keeps 0.5, and the next step reaches 3 and emits 3.
            emissionDebt += std::max(0.f, emissionRate) * (segEnd - start);
            // The small allowance keeps float drift in the cycle clock from losing a particle.
            int n = int(std::floor(emissionDebt + 1e-4f));
            // May leave the debt slightly below zero after the allowance, which later steps make
            // up.
            emissionDebt -= float(n);
            Emit(n);
            // A duration of 0 or less is one endless cycle that does not wrap.
            if (duration <= 0 || end < duration) {
                cycleTime = end;
                break;
            }
            if (!loop) {
                emitting = false;
                cycleTime = duration;
                break;
            }
            end -= duration;
            start = 0;
            cycleTime = end;
        }
    }
    // Tested after emission, so particles from the last segment keep the system playing.
    if (!emitting && particles.empty()) playing = false;
}

Rect ParticleSystem::bounds() const {
    if (particles.empty()) {
        Vector3 o = transform()->position();
        return {o.x, o.y, 0, 0};
    }
    float minX = particles[0].position.x, maxX = minX, minY = particles[0].position.y, maxY = minY, pad = 0;
    for (const Particle& p : particles) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y);
        maxY = std::max(maxY, p.position.y);
        pad = std::max(pad, p.size);
    }
    // A rotated, possibly non-square sprite stays inside a circle of its larger side.
    float aspect = sprite && sprite->rect.width > 0 ? sprite->rect.height / sprite->rect.width : 1;
    // 0.7072 is just over half the square root of 2, the distance from a unit square's centre to
    // its corner.
    pad *= std::max(1.f, aspect) * 0.7072f;
    return {minX - pad, minY - pad, maxX - minX + 2 * pad, maxY - minY + 2 * pad};
}

void ParticleSystem::AppendEntries(std::vector<RenderEntry>& out) const {
    if (particles.empty()) return;
    // Having no sprite is allowed and gives untextured quads; a sprite without a valid texture
    // draws nothing.
    if (sprite && (!sprite->texture || !sprite->texture->isValid())) return;
    float aspect = sprite && sprite->rect.width > 0 ? sprite->rect.height / sprite->rect.width : 1;
    std::array<Vector2, 4> uvs{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    Rect src;
    if (sprite) {
        src = sprite->rect;
        float tw = float(std::max(1, sprite->texture->Width())),
              th = float(std::max(1, sprite->texture->Height()));
        // Pixels divided by texture size: x from 32 to 64 in a texture 128 wide gives u from 0.25
        // to 0.5.
        uvs = {Vector2{src.x / tw, src.y / th}, Vector2{src.xMax() / tw, src.y / th},
               Vector2{src.xMax() / tw, src.yMax() / th}, Vector2{src.x / tw, src.yMax() / th}};
    }
    for (const Particle& p : particles) {
        if (p.color.a <= 0) continue;
        RenderEntry e;
        e.kind = RenderKind::Particle;
        e.renderer = this;
        if (sprite) {
            e.texture = sprite->texture;
            e.filterMode = e.texture->filterMode;
            e.wrapMode = e.texture->wrapMode;
        }
        e.sourceRect = src;
        float hw = p.size / 2, hh = p.size * aspect / 2;
        // Scale stays 1 because the half extents already carry the particle's size; the object's
        // own scale is not applied.
        e.world = Affine2D::TRS(p.position, p.rotation, {1, 1});
        e.corners = {e.world.Apply({-hw, -hh}), e.world.Apply({hw, -hh}), e.world.Apply({hw, hh}),
                     e.world.Apply({-hw, hh})};
        e.uvs = uvs;
        e.color = p.color;
        out.push_back(std::move(e));
    }
}

} // namespace engine
