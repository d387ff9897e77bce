/*
 * Checks emission, bursts, motion, drawing and repeatability of particle systems. The first three
 * tests keep the system from starting by itself and advance it with Simulate, so that each count
 * can be traced step by step. The last one compares runs under different seeds and then lets
 * engine frames drive a system, to cover time scale and hiding.
 */
#include <doctest/doctest.h>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/time/Time.h"

using namespace engine;
using rendertest::World;

namespace {
// Gives a system that emits nothing until a test sets a rate or bursts or calls Emit. The long
// lifetime keeps particles from dying within the simulated time unless a test shortens it, and the
// non-zero seed makes the system independent of the engine's random state.
ParticleSystem* MakeSystem(Scene& s, const std::string& name = "fx") {
    auto* p = s.CreateGameObject(name)->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->startLifetime = 10;
    p->emissionRate = 0;
    p->randomSeed = 7;
    return p;
}
} // namespace

TEST_CASE("render: particles are emitted at the rate, live their lifetime and die") {
    ParticleSystem* p = nullptr;
    World w([&](Scene& s) { p = MakeSystem(s); });
    p->emissionRate = 10;
    // Chosen between three and four steps, so rounding cannot move the step in which a particle
    // dies: after three more steps it is 0.3 old and alive, after the fourth 0.4 and gone.
    p->startLifetime = 0.35f;
    p->Play();
    // One particle per 0.1 s step; each lives through three more steps.
    std::vector<int> counts;
    for (int i = 0; i < 8; ++i) {
        p->Simulate(0.1f);
        counts.push_back(p->particleCount());
    }
    CHECK(counts == std::vector<int>{1, 2, 3, 4, 4, 4, 4, 4});
    CHECK(p->isPlaying());

    // A plain Stop ends emission but lets living particles run out, one per step from the oldest.
    // Stop(true) below removes them at once.
    p->Stop();
    CHECK_FALSE(p->isEmitting());
    std::vector<int> after;
    for (int i = 0; i < 5; ++i) {
        p->Simulate(0.1f);
        after.push_back(p->particleCount());
    }
    CHECK(after == std::vector<int>{3, 2, 1, 0, 0});

    p->Play();
    p->Simulate(0.1f);
    p->Stop(true);
    CHECK(p->particleCount() == 0);
}

TEST_CASE("render: bursts fire once per cycle; a cycle that does not loop ends the system") {
    ParticleSystem* p = nullptr;
    World w([&](Scene& s) { p = MakeSystem(s); });
    p->duration = 1;
    p->bursts = {{0, 5}, {0.5f, 2}};
    p->Play();
    std::vector<int> counts;
    for (int i = 0; i < 8; ++i) {
        p->Simulate(0.25f);
        counts.push_back(p->particleCount());
    }
    // A burst fires in the step that starts at its time, not in the one that ends there: the burst
    // at 0.5 shows in the third count, not the second. The fifth step opens the next cycle and
    // adds 5 again.
    CHECK(counts == std::vector<int>{5, 5, 7, 7, 12, 12, 14, 14});

    // One long frame spanning two whole cycles still fires every burst of each.
    p->Stop(true);
    p->Play();
    p->Simulate(2.1f);
    // 2.1 s is two full cycles of 5 + 2 and the opening burst of a third.
    CHECK(p->particleCount() == 7 + 7 + 5);

    p->Stop(true);
    p->loop = false;
    p->startLifetime = 0.5f;
    p->Play();
    p->Simulate(0.6f); // both bursts
    // Particles start ageing in the step after their birth, so those due at 0 survive this 0.6 s
    // step despite their 0.5 s lifetime.
    CHECK(p->particleCount() == 7);
    p->Simulate(0.45f); // the cycle ends; nothing new, the particles still live
    CHECK_FALSE(p->isEmitting());
    // isPlaying stays true while particles remain, even though emission has ended. They are 0.45
    // old here and pass 0.5 in the next step.
    CHECK(p->isPlaying());
    CHECK(p->particleCount() == 7);
    p->Simulate(0.1f);
    CHECK(p->particleCount() == 0);
    CHECK_FALSE(p->isPlaying());
}

TEST_CASE("render: particle motion, fading, size and the draw entries") {
    ParticleSystem* p = nullptr;
    World w([&](Scene& s) {
        p = MakeSystem(s);
        p->transform()->SetLocalPosition({2, 3, 0});
    });
    p->startSpeed = 0;
    p->gravity = {0, -10};
    p->startLifetime = 1;
    p->startSize = 0.5f;
    p->endSizeMultiplier = 3;
    p->startColorMin = p->startColorMax = Color(1, 0.5f, 0, 1);
    p->sortingLayer = SortingLayer::Foreground;
    // Emit works without Play, and Simulate still moves the particles.
    p->Emit(1);
    REQUIRE(p->particleCount() == 1);
    CHECK(p->Particles()[0].position == Vector2(2, 3));
    p->Simulate(0.25f);
    p->Simulate(0.25f);
    const Particle& q = p->Particles()[0];
    // Velocity first, then position: -2.5 then -5 units/s over 0.25 s each.
    CHECK(q.velocity.y == doctest::Approx(-5));
    // The two steps fall 2.5 x 0.25 and 5 x 0.25, which leaves y at 1.125.
    CHECK(q.position.y == doctest::Approx(3 - 0.625f - 1.25f));
    // Alpha fades to zero over the lifetime of 1 s, while the other channels keep their start
    // value.
    CHECK(q.color.a == doctest::Approx(0.5f));
    CHECK(q.color.g == doctest::Approx(0.5f));
    CHECK(q.size == doctest::Approx(1.0f)); // half way from 0.5 to 1.5

    auto list = RenderQueue::Collect();
    REQUIRE(list.size() == 1);
    CHECK(list[0].kind == RenderKind::Particle);
    CHECK(list[0].texture == nullptr);
    // A quad of size 1 centred on x = 2 reaches from 1.5 to 2.5.
    CHECK(list[0].corners[0].x == doctest::Approx(1.5f));
    CHECK(list[0].corners[2].x == doctest::Approx(2.5f));
    CHECK(list[0].sortingLayer == SortingLayers::IndexOf(SortingLayer::Foreground));
    Rect b = p->bounds();
    CHECK(b.x < 1.5f);
    CHECK(b.xMax() > 2.5f);

    // With a sprite: its aspect shapes the quad.
    p->sprite = rendertest::MakeSprite(100, 200);
    list = RenderQueue::Collect();
    REQUIRE(list.size() == 1);
    CHECK(list[0].texture == p->sprite->texture);
    // The sprite is twice as tall as wide, so the size of 1 stays the width and the height becomes
    // 2.
    CHECK(list[0].corners[2].y - list[0].corners[0].y == doctest::Approx(2.0f));
}

TEST_CASE("render: particles repeat under the same seed, run on game time and follow the object's activity") {
    auto run = [](std::uint64_t seed, std::uint64_t engineSeed) {
        ParticleSystem* p = nullptr;
        World w([&](Scene& s) { p = MakeSystem(s); });
        // Seeded after the scene is built, so nothing drawn during setup can shift the sequence.
        Random::InitState(engineSeed);
        p->randomSeed = seed;
        p->startSpeed = {1, 3};
        p->startSize = {0.1f, 0.4f};
        p->startColorMin = Color(1, 0, 0, 1);
        p->startColorMax = Color(0, 0, 1, 1);
        p->Play();
        p->Emit(20);
        p->Simulate(0.1f);
        // The lambda returns by value, so the particles are copied out before the World and its
        // system are destroyed.
        return p->Particles();
    };
    auto a = run(11, 1), b = run(11, 2), c = run(0, 5), d = run(0, 5), e = run(0, 6);
    REQUIRE(a.size() == 20);
    auto same = [](const std::vector<Particle>& x, const std::vector<Particle>& y) {
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!(x[i].position == y[i].position) || x[i].size != y[i].size || !(x[i].color == y[i].color))
                return false;
        return x.size() == y.size();
    };
    CHECK(same(a, b)); // a fixed seed ignores the engine's
    CHECK(same(c, d)); // otherwise the engine's seed decides
    CHECK_FALSE(same(c, e));
    // Without this check, a system that ignored its size range would still pass the comparisons
    // for equal seeds.
    bool spread = false;
    for (const Particle& q : a)
        spread = spread || std::fabs(q.size - a[0].size) > 1e-3f;
    CHECK(spread);

    // Driven by the frame: play on awake, frozen at time scale 0, cleared when hidden.
    ParticleSystem* p = nullptr;
    // MakeSystem is not used here because it turns off playOnAwake, which this part depends on.
    World w([&](Scene& s) {
        p = s.CreateGameObject("fx")->AddComponent<ParticleSystem>();
        p->emissionRate = 0;
        p->bursts = {{0, 3}};
        p->startLifetime = 10;
    });
    CHECK(p->isPlaying());
    w.engine.Frame(1.f / 60);
    CHECK(p->particleCount() == 3);
    Time::SetTimeScale(0);
    // Kept as a copy, so it can be compared with the particle's position after the frame.
    Vector2 before = p->Particles()[0].position;
    w.engine.Frame(1.f / 60);
    CHECK(p->Particles()[0].position == before);
    Time::SetTimeScale(1);
    p->gameObject()->SetActive(false);
    // Hiding clears the particles immediately, without waiting for a frame.
    CHECK(p->particleCount() == 0);
    CHECK(RenderQueue::Collect().empty());
    p->gameObject()->SetActive(true); // plays again from the start of its cycle
    w.engine.Frame(1.f / 60);
    CHECK(p->particleCount() == 3);
}
