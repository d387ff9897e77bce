/*
 * Checks how sliders and scroll bars turn pointer positions into values, and values into handle
 * positions. SliderScene builds a slider whose listener records what it reports in seen, so a test
 * can tell a reported change from silence; the scroll bar test builds its bar in place. Pointer
 * events run one frame each through UiFixture. The expected numbers follow from a 400-unit track
 * that starts at x = 760.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

using namespace engine;
using namespace uitest;

namespace {
// A 400-unit track in the middle of the canvas, (760..1160) on screen, with a fill and a
// handle in a slide area that covers the track.
struct SliderScene : UiFixture {
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> seen;
    SliderScene() {
        RectTransform* track = Centred("Slider", canvasRect(), {0, 0}, {400, 40});
        track->gameObject()->AddComponent<Image>();
        RectTransform* fillArea = Element("Fill Area", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Both anchors sit on the left edge and the width is 0, so the fill is empty until the
        // slider moves anchorMax.x to the value's fraction.
        fill = Element("Fill", fillArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        fill->gameObject()->AddComponent<Image>();
        RectTransform* slide =
            Element("Handle Slide Area", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        handle = Element("Handle", slide, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
        handle->gameObject()->AddComponent<Image>();
        slider = track->gameObject()->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        // The listener holds this scene's address, so the scene must stay where it was built.
        slider->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
    }
    // Screen x of a fraction of the track, counted from the left whatever the slider's direction.
    // Fractions outside 0..1 give points off the track.
    float X(float fraction) const { return 760 + 400 * fraction; }
};
} // namespace

TEST_CASE("a press on a slider's track sets the value at that point") {
    struct Case {
        const char* what;
        float minValue, maxValue;
        bool wholeNumbers;
        Slider::Direction direction;
        // pressAt is a fraction of the track, while expected is in the slider's own range: right
        // to left, 0.33 over 0..10 gives (1 - 0.33) * 10 = 6.7.
        float pressAt;
        float expected;
    };
    const std::vector<Case> cases = {
        {"plain", 0, 1, false, Slider::Direction::LeftToRight, 0.25f, 0.25f},
        {"range", 0, 10, false, Slider::Direction::LeftToRight, 0.33f, 3.3f},
        {"whole numbers round down", 0, 10, true, Slider::Direction::LeftToRight, 0.33f, 3},
        {"whole numbers round up", 0, 10, true, Slider::Direction::LeftToRight, 0.67f, 7},
        {"right to left", 0, 10, false, Slider::Direction::RightToLeft, 0.33f, 6.7f},
        {"past the end clamps", 2, 4, false, Slider::Direction::LeftToRight, 1.2f, 4},
    };
    for (const Case& c : cases) {
        CAPTURE(c.what);
        // Each case gets a new scene, so no value, option or entry in seen carries over.
        SliderScene f;
        f.slider->minValue = c.minValue;
        f.slider->maxValue = c.maxValue;
        f.slider->wholeNumbers = c.wholeNumbers;
        f.slider->direction = c.direction;
        // Pressing past the end of the track still lands on the slider's own image.
        f.Press({std::min(f.X(c.pressAt), 1159.f), 540});
        // The press at 1159 gives about 2 + 2 * 399 / 400 = 3.995; the move to 1240 then brings
        // the value to the clamped 4.
        if (c.pressAt > 1) f.MoveTo({f.X(c.pressAt), 540});
        CHECK(f.slider->value() == doctest::Approx(c.expected).epsilon(1e-4));
        REQUIRE(f.seen.size() >= 1);
        CHECK(f.seen.back() == doctest::Approx(c.expected).epsilon(1e-4));
        f.Release({f.X(c.pressAt), 540});
    }
}

TEST_CASE("dragging a slider follows the pointer from the first move, and the fill and handle follow") {
    SliderScene f;
    f.Press({f.X(0.5f), 540});
    CHECK(f.slider->value() == doctest::Approx(0.5f));
    CHECK(f.fill->anchorMax().x == doctest::Approx(0.5f));
    CHECK(Near(f.handle->ScreenRect().center().x, f.X(0.5f), 0.05f));
    f.MoveTo({f.X(0.5f) + 4, 540}); // under the scroll threshold, still a slider drag
    CHECK(f.slider->value() == doctest::Approx(0.51f));
    f.MoveTo({f.X(0.9f), 700}); // off the track vertically: still dragging
    f.Release({f.X(0.9f), 700});
    CHECK(f.slider->value() == doctest::Approx(0.9f));
    // One report each for 0.5, 0.51 and 0.9; the release at the last point adds none.
    CHECK(f.seen.size() == 3);

    // Taking the handle off-centre does not make it jump.
    f.seen.clear();
    // The handle's centre is at 1120 and it is 20 wide, so 1126 is still on it. The offset of 6 is
    // kept through the drag: a pointer at 1046 puts the centre at 1040, which is 0.7.
    f.Press({f.X(0.9f) + 6, 540});
    CHECK(f.seen.empty());
    f.MoveTo({f.X(0.7f) + 6, 540});
    CHECK(f.slider->value() == doctest::Approx(0.7f));

    // Switched off while the pointer is still down: neither the release nor the tap after it may
    // change the value.
    f.slider->interactable = false;
    f.Release({f.X(0.7f) + 6, 540});
    f.Tap({f.X(0.1f), 540});
    CHECK(f.slider->value() == doctest::Approx(0.7f));
}

TEST_CASE("a scroll bar's value is clamped and reports only changes") {
    UiFixture f;
    RectTransform* bar = UiFixture::Centred("Scrollbar", f.canvasRect(), {0, 0}, {400, 30});
    bar->gameObject()->AddComponent<Image>();
    RectTransform* area =
        UiFixture::Element("Sliding Area", bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* handle = UiFixture::Element("Handle", area, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    handle->gameObject()->AddComponent<Image>();
    Scrollbar* s = bar->gameObject()->AddComponent<Scrollbar>();
    s->handleRect = handle;
    s->SetSize(0.25f);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // Four of these six calls report: 0.5, 1 (clamped from 1.5), 0.9 and 0 (clamped from -3). The
    // repeated 0.5 changes nothing, and the 0.2 is set silently.
    s->SetValue(0.5f);
    s->SetValue(0.5f);
    s->SetValue(1.5f);
    s->SetValue(s->value() - 0.1f);
    s->SetValueWithoutNotify(0.2f);
    s->SetValue(-3);
    REQUIRE(seen.size() == 4);
    CHECK(seen[0] == 0.5f);
    CHECK(seen[1] == 1.f);
    CHECK(seen[2] == doctest::Approx(0.9f));
    CHECK(seen[3] == 0.f);
    CHECK(s->value() == 0);
    // Value 0 with a quarter-size handle: the handle covers the first 100 units.
    CHECK(Near(handle->ScreenRect(), Rect(760, 525, 100, 30)));

    // doctest runs the test case again from the top for each subcase, so each one starts at value
    // 0 with the handle at 760..860.
    SUBCASE("dragging the handle") {
        seen.clear();
        f.Press({810, 540});
        CHECK(seen.empty()); // taking the handle does not move it
        f.MoveTo({810 + 75, 540});
        f.MoveTo({810 + 150, 540});
        CHECK(s->value() == doctest::Approx(0.5f)); // 150 of the 300 units the handle can travel
        CHECK(Near(handle->ScreenRect(), Rect(910, 525, 100, 30)));
        f.Release({960, 540});
        // The moves of 75 and 150 units report 0.25 and 0.5; the release at the same point reports
        // nothing.
        CHECK(seen.size() == 2);
    }
    SUBCASE("a press on the track beside the handle centres it there") {
        f.Tap({1060, 540});
        // The handle is 100 wide and ends up at 1010..1110, so its left edge is 250 units along a
        // travel of 300.
        CHECK(s->value() == doctest::Approx(250.f / 300.f));
    }
    SUBCASE("steps and a reversed direction") {
        s->numberOfSteps = 5;
        s->direction = Scrollbar::Direction::RightToLeft;
        // Five steps are 0, 0.25, 0.5, 0.75 and 1, and 0.3 snaps to the nearest. Right to left, a
        // value of 0.25 leaves 0.75 of the travel to the left of the handle, so it starts at 760 +
        // 225 = 985.
        s->SetValue(0.3f);
        CHECK(s->value() == doctest::Approx(0.25f));
        CHECK(Near(handle->ScreenRect().x, 760 + 300 * 0.75f));
    }
}
