#include <doctest/doctest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/ScreenFader.h"

using namespace engine;
using namespace game;

namespace {
// A renderer whose scene art is still coming in for its first `comingFrames` frames.
struct ArtArriving : FrameRenderer {
    int comingFrames = 0;
    int drawn = 0;
    void RenderFrame() override { ++drawn; }
    bool ArtComing() const override { return drawn <= comingFrames; }
};
} // namespace

// A scene's first fade-in waits while what it shows is still being made, so the fade never
// lifts onto a frame that has to wait for art; where the art is there (every headless run),
// it fades exactly as before.
TEST_CASE("the first fade-in waits for the scene's art, at most a while") {
    constexpr float step = Time::fixedStep;
    const float firstStep = 1 - 0.8f * step; // no frame of the scene was drawn before its first
    const int longest = int(ScreenFader::kLongestArtWait / step + 0.5f);
    struct Case {
        const char* what;
        int comingFrames;
        int heldAtLeast, heldAtMost; // frames after the first whose step is held back
    };
    for (Case c : {Case{"art at hand", 0, 0, 0}, Case{"art for 20 frames", 20, 20, 20},
                   Case{"art that never comes", 1000000, longest, longest + 1}}) {
        CAPTURE(c.what);
        Engine e;
        ArtArriving renderer;
        renderer.comingFrames = c.comingFrames;
        e.SetRenderer(&renderer);
        e.RegisterScene("Faded", [](Scene& s) { s.CreateGameObject("Fader")->AddComponent<ScreenFader>(); });
        e.LoadSceneNow("Faded");
        e.Frame(step);
        CHECK(ScreenFader::instance->alpha() == doctest::Approx(firstStep));
        int held = 0;
        for (; held < 1000; ++held) {
            e.Frame(step);
            if (ScreenFader::instance->alpha() != doctest::Approx(firstStep)) break;
        }
        CHECK(held >= c.heldAtLeast);
        CHECK(held <= c.heldAtMost);
        CHECK(ScreenFader::instance->alpha() == doctest::Approx(firstStep - 0.8f * step));
        // Once it has begun it runs through, even if art is missing again.
        renderer.comingFrames = 1000000;
        for (int i = 0; i < 60; ++i)
            e.Frame(step);
        CHECK(ScreenFader::instance->alpha() == doctest::Approx(firstStep - 61 * 0.8f * step));
    }
}

TEST_CASE("a fade-in after a fade-out is not held for art") {
    constexpr float step = Time::fixedStep;
    Engine e;
    ArtArriving renderer;
    renderer.comingFrames = 1000000;
    e.SetRenderer(&renderer);
    e.RegisterScene("Faded", [](Scene& s) { s.CreateGameObject("Fader")->AddComponent<ScreenFader>(); });
    e.LoadSceneNow("Faded");
    ScreenFader::instance->sceneLoaded(1);
    e.Frame(step);
    e.Frame(step);
    ScreenFader::instance->sceneLoaded(-1);
    for (int i = 0; i < 3; ++i)
        e.Frame(step);
    CHECK(ScreenFader::instance->alpha() == doctest::Approx(1 - 3 * 0.8f * step));
}
