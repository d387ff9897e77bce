#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

using namespace engine;
using rendertest::World;

namespace {
std::vector<std::string> heard;

struct Listener : Behaviour {
    void Ping() { heard.push_back("Ping"); }
    void Take(int v) { heard.push_back("Take " + std::to_string(v)); }
    void Switch() {
        heard.push_back("Switch");
        GetComponent<Animator>()->Play("other");
    }
    bool CallMethod(std::string_view name, const int* arg) override {
        static const MethodTable<Listener> table{
            {"Ping", &Listener::Ping}, {"Take", &Listener::Take}, {"Switch", &Listener::Switch}};
        return table.Call(*this, name, arg);
    }
};

// Stands in for a UI image: a colour target that is not a sprite renderer.
struct Tinted : Component, ColorTarget {
    Color c = Color::white();
    Color GetColor() const override { return c; }
    void SetColor(const Color& v) override { c = v; }
};

struct Rig {
    GameObject* go = nullptr;
    Animator* anim = nullptr;
};

Rig MakeRig(Scene& s, AnimationClip clip) {
    Rig r;
    r.go = s.CreateGameObject("rig");
    r.go->transform()->SetLocalPosition({5, 5, 0});
    r.go->AddComponent<Listener>();
    r.anim = r.go->AddComponent<Animator>();
    r.anim->AddState("main", std::move(clip));
    return r;
}

AnimationClip Triangle() { // y offset 0 -> 1 -> 0 over two seconds, looping
    AnimationClip c;
    c.duration = 2;
    c.Track(AnimatedProperty::PositionY, {{0, 0}, {1, 1}, {2, 0}});
    return c;
}
} // namespace

TEST_CASE("render: an animator's clip sets offsets at the right times, loops, and composes with moves") {
    Rig r;
    World w([&](Scene& s) { r = MakeRig(s, Triangle()); });
    std::vector<float> ys;
    for (int i = 0; i < 9; ++i) {
        w.engine.Frame(0.25f);
        ys.push_back(r.go->transform()->localPosition().y);
    }
    CHECK(ys == std::vector<float>{5.25f, 5.5f, 5.75f, 6, 5.75f, 5.5f, 5.25f, 5, 5.25f});
    CHECK(r.anim->currentState() == "main");
    CHECK(r.anim->time() == doctest::Approx(0.25f));

    // Game code moves the object mid-animation: the offset rides on the new place.
    r.go->transform()->SetLocalPosition({1, 0, 0});
    w.engine.Frame(0.25f); // offset 0.25 -> 0.5
    CHECK(r.go->transform()->localPosition().y == doctest::Approx(0.25f));
    CHECK(r.go->transform()->localPosition().x == doctest::Approx(1));

    // Smooth keys ease: a quarter of the way in time is less than a quarter of the way.
    AnimationTrack smooth{AnimatedProperty::Alpha, {{0, 0}, {1, 1}}, Interpolation::Smooth};
    CHECK(smooth.Evaluate(0.25f) == doctest::Approx(0.15625f));
    CHECK(smooth.Evaluate(-1) == 0);
    CHECK(smooth.Evaluate(3) == 1);
    AnimationTrack step{AnimatedProperty::Alpha, {{0, 0}, {1, 1}}, Interpolation::Step};
    CHECK(step.Evaluate(0.99f) == 0);
}

TEST_CASE("render: ready-made clips drive scale, rotation, alpha and sprites") {
    SpriteRenderer* sr = nullptr;
    Tinted* tint = nullptr;
    Rig pulse, wiggle, fade, blink;
    auto open = rendertest::MakeSprite(10, 10), shut = rendertest::MakeSprite(10, 10);
    World w([&](Scene& s) {
        pulse = MakeRig(s, AnimationClips::Pulse(1.5f, 1));
        pulse.go->transform()->SetLocalScale({2, 4, 1});
        wiggle = MakeRig(s, AnimationClips::Wiggle(10, 1));
        fade = MakeRig(s, AnimationClips::Fade(1, 0, 1));
        sr = fade.go->AddComponent<SpriteRenderer>();
        blink = MakeRig(s, AnimationClips::Blink(open, shut, 1, 0.25f));
        blink.go->AddComponent<SpriteRenderer>()->sprite = open;
        auto* ui = s.CreateGameObject("image");
        tint = ui->AddComponent<Tinted>();
        ui->AddComponent<Animator>()->AddState("fade", AnimationClips::Fade(1, 0.2f, 1));
    });
    w.engine.Frame(0.25f);
    w.engine.Frame(0.25f);
    // At t = 0.5: the pulse peaks, the wiggle has passed its turn, the fade is half way.
    CHECK(pulse.go->transform()->localScale().x == doctest::Approx(3));
    CHECK(pulse.go->transform()->localScale().y == doctest::Approx(6));
    CHECK(wiggle.go->transform()->localEulerZ() == doctest::Approx(0).epsilon(1e-4));
    CHECK(sr->color.a == doctest::Approx(0.5f));
    CHECK(tint->c.a == doctest::Approx(0.6f));
    CHECK(blink.go->GetComponent<SpriteRenderer>()->sprite == open);
    w.engine.Frame(0.25f); // t = 0.75
    CHECK(wiggle.go->transform()->localEulerZ() == doctest::Approx(-10));
    CHECK(blink.go->GetComponent<SpriteRenderer>()->sprite == shut);
    CHECK(pulse.go->transform()->localScale().x == doctest::Approx(2 * 1.25f));
    for (int i = 0; i < 4; ++i)
        w.engine.Frame(0.25f); // 1.75 s in: t = 0.75 of the second pass
    // The fade does not loop: it holds its last value and is finished.
    CHECK(sr->color.a == doctest::Approx(0));
    CHECK(fade.anim->isFinished());
    CHECK_FALSE(fade.anim->IsPlaying("main"));
    CHECK(blink.go->GetComponent<SpriteRenderer>()->sprite == shut);
    w.engine.Frame(0.25f); // t = 0 of the next pass
    CHECK(blink.go->GetComponent<SpriteRenderer>()->sprite == open);
}

TEST_CASE("render: animation events call methods by name once per pass") {
    heard.clear();
    LogCapture log;
    AnimationClip c;
    c.duration = 1;
    // Listed out of time order on purpose: they fire in time order.
    c.Event(0.5f, "Take", 7).Event(1, "Ping").Event(0, "Ping").Event(0.6f, "Nobody");
    Rig r;
    World w([&](Scene& s) { r = MakeRig(s, c); });
    for (int i = 0; i < 8; ++i)
        w.engine.Frame(0.25f); // two passes
    CHECK(heard == std::vector<std::string>{"Ping", "Take 7", "Ping", "Ping", "Take 7", "Ping"});
    CHECK(log.Count("animation event \"Nobody\" has no receiver") == 2);

    // One long step covering two and a half passes fires each event per pass it crosses.
    heard.clear();
    r.anim->Play("main");
    r.anim->Step(2.5f);
    CHECK(heard == std::vector<std::string>{"Ping", "Take 7", "Ping", "Ping", "Take 7", "Ping", "Ping"});

    // An event that switches state ends the old pass's events.
    heard.clear();
    AnimationClip sw;
    sw.duration = 1;
    sw.Event(0.1f, "Switch").Event(0.2f, "Ping");
    r.anim->AddState("switching", sw);
    AnimationClip other;
    other.duration = 1;
    other.Event(0.5f, "Take", 1);
    r.anim->AddState("other", other);
    r.anim->Play("switching");
    r.anim->Step(0.3f);
    CHECK(heard == std::vector<std::string>{"Switch"});
    CHECK(r.anim->currentState() == "other");
    r.anim->Step(0.6f);
    CHECK(heard == std::vector<std::string>{"Switch", "Take 1"});
}

TEST_CASE("render: a disabled animator freezes; Rebind and re-showing the object reset it") {
    LogCapture log;
    Rig r;
    SpriteRenderer* sr = nullptr;
    World w([&](Scene& s) {
        AnimationClip c = Triangle();
        c.Track(AnimatedProperty::Alpha, {{0, 1}, {2, 0}});
        c.Track(AnimatedProperty::Rotation, {{0, 0}, {2, 90}});
        r = MakeRig(s, c);
        sr = r.go->AddComponent<SpriteRenderer>();
        sr->color = Color(0.2f, 0.4f, 0.6f, 1);
        r.anim->AddState("bob", AnimationClips::Bob(1, 1));
    });
    w.engine.Frame(0.25f);
    w.engine.Frame(0.25f);
    CHECK(r.go->transform()->localPosition().y == doctest::Approx(5.5f));
    r.anim->SetEnabled(false);
    w.engine.Frame(0.25f);
    CHECK(r.go->transform()->localPosition().y == doctest::Approx(5.5f));
    CHECK(r.anim->time() == doctest::Approx(0.5f));
    r.anim->SetEnabled(true);
    w.engine.Frame(0.25f);
    CHECK(r.go->transform()->localPosition().y == doctest::Approx(5.75f));

    // Time scale 0 stops it as it stops everything on game time.
    Time::SetTimeScale(0);
    w.engine.Frame(0.25f);
    CHECK(r.anim->time() == doctest::Approx(0.75f));
    Time::SetTimeScale(1);

    // Rebind takes back offsets, rotation and colour and returns to the default state.
    r.anim->Play("bob");
    w.engine.Frame(0.25f);
    r.anim->Rebind();
    CHECK(r.go->transform()->localPosition().y == doctest::Approx(5));
    CHECK(r.go->transform()->localEulerZ() == doctest::Approx(0));
    CHECK(sr->color == Color(0.2f, 0.4f, 0.6f, 1));
    CHECK(r.anim->currentState() == "main");
    CHECK(r.anim->time() == 0);

    // Hiding and showing the object starts over from the default state at its rest pose.
    w.engine.Frame(0.25f);
    w.engine.Frame(0.25f);
    r.go->SetActive(false);
    r.go->SetActive(true);
    CHECK(r.go->transform()->localPosition().y == doctest::Approx(5));
    w.engine.Frame(0.25f);
    CHECK(r.go->transform()->localPosition().y == doctest::Approx(5.25f));

    r.anim->Play("missing");
    CHECK(log.Contains(LogLevel::Warning, "has no state \"missing\""));
    CHECK(r.anim->currentState() == "main");
}
