#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Registry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A value picked uniformly between min and max for each new particle.
struct ValueRange {
    float min = 0, max = 0;
    constexpr ValueRange() = default;
    constexpr ValueRange(float value) : min(value), max(value) {}
    constexpr ValueRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0; // seconds into each cycle
    int count = 0;
};

// One live particle, in world space.
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float size = 0; // world units across
    float startSize = 0;
    Color color;
    Color startColor;
    float rotation = 0; // degrees
    float angularVelocity = 0;
    float age = 0;
    float lifetime = 1;
};

// Emits sprites from the object's position: a steady rate and timed bursts per cycle of
// `duration` seconds, each particle with a random lifetime, speed, size, colour and
// spin from its ranges, pulled by `gravity`. Particles live in world space once emitted.
// It runs on game time (or real time with useUnscaledTime) once a frame after Update, and
// its randomness comes from engine::Random (or `randomSeed`), so a seeded run repeats.
class ParticleSystem : public Renderer {
  public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    float duration = 1;
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ValueRange startLifetime{1};
    ValueRange startSpeed{1};
    ValueRange startSize{0.2f};
    ValueRange startRotation{0};
    ValueRange angularVelocity{0};
    Color startColorMin = Color::white();
    Color startColorMax = Color::white();
    Vector2 gravity{0, 0};   // world units per second squared
    float emissionRate = 10; // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    // Emission shape: from a disc of this radius, in directions spread over coneAngle
    // degrees around `direction` turned by the object's rotation (360 = every way).
    float shapeRadius = 0;
    float coneAngle = 360;
    Vector2 direction{0, 1};
    // Over its life a particle fades to transparent (fadeOut) and grows by this factor.
    bool fadeOut = true;
    float endSizeMultiplier = 1;
    bool useUnscaledTime = false;
    // 0: seed from engine::Random when Play starts.
    std::uint64_t randomSeed = 0;
    // Drawn for each particle; without one, particles are plain squares of their colour.
    SpritePtr sprite;

    // Starts a stopped system from the beginning of its cycle; a playing one goes on.
    void Play();
    // Stops emitting; live particles run out unless `clear` removes them at once.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    // True from Play until Stop, or until a cycle that does not loop has ended and its
    // last particle has died.
    bool isPlaying() const { return playing; }
    bool isEmitting() const { return emitting; }
    int particleCount() const { return int(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Seconds into the current cycle.
    float time() const { return cycleTime; }

    // Advances the simulation by `dt` seconds (the frame step calls this).
    void Simulate(float dt);

    Rect bounds() const override;
    void AppendEntries(std::vector<RenderEntry>& out) const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnAttached() override;
    static Registry<ParticleSystem>& All();
    // Steps every enabled system on an active object.
    static void StepAll();

  private:
    float Next01();
    float Pick(ValueRange r) { return r.min + (r.max - r.min) * Next01(); }
    void EmitOne();

    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    float cycleTime = 0;
    float emissionDebt = 0;
    std::uint64_t rng = 0;
};

} // namespace engine
