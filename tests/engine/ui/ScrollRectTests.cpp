/*
 * Drives a scrolling list with a simulated pointer and checks where its content ends up. ListScene
 * builds the view, its mask and six button rows on top of UiFixture; a test sets the scroll
 * options it needs and then presses, moves and releases, one frame at a time. Results are read
 * from y(), the velocity, the normalised position, the click counts and the scroll bar. Screen y
 * grows upwards, so dragging the pointer up raises the content and shows later rows.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;
using namespace uitest;

namespace {
// A 400 x 400 vertical list in the middle of the screen (760..1160, 340..740) showing two
// of six 200-unit rows; each row is a button.
struct ListScene : UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Button*> rows;
    std::vector<int> clicks = std::vector<int>(6, 0);
    ListScene() {
        RectTransform* view = Centred("Scroll View", canvasRect(), {0, 0}, {400, 400});
        view->gameObject()->AddComponent<Image>();
        RectTransform* viewport = Element("Viewport", view, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        viewport->gameObject()->AddComponent<RectMask2D>();
        // Anchored and pivoted at the viewport's top edge, so the content's y is the distance
        // scrolled: 0 shows row 0, and 1200 - 400 = 800 is the far end.
        content = Element("Content", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200});
        for (int i = 0; i < 6; ++i) {
            // Row i hangs 200 * i below the content's top and is 180 tall, which leaves gaps of
            // 20. Unscrolled, row 0 covers 560..740 on screen, with its middle at 650.
            RectTransform* row = Element("row" + std::to_string(i), content, {0.5f, 1}, {0.5f, 1}, {0.5f, 1},
                                         {0, -200.f * i}, {380, 180});
            row->gameObject()->AddComponent<Image>();
            Button* b = row->gameObject()->AddComponent<Button>();
            // The listener holds this scene's address, so the scene must stay where it was built;
            // i is copied because a click comes long after the loop has ended.
            b->onClick.AddListener([this, i] { ++clicks[std::size_t(i)]; });
            rows.push_back(b);
        }
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->viewport = viewport;
        scroll->horizontal = false;
        // The base fixture's own frame ran before the list existed, so one more runs with the list
        // in place.
        Frame();
    }
    float y() const { return content->anchoredPosition().y; }
};
} // namespace

TEST_CASE(
    "dragging a list moves its content from where the drag began, and clamped content stops at its ends") {
    ListScene f;
    f.scroll->movementType = ScrollRect::MovementType::Clamped;
    f.scroll->inertia = false;
    f.Press({960, 400});
    f.MoveTo({960, 420}); // past the 10 px threshold: the drag starts here
    CHECK(f.y() == 0);
    f.MoveTo({960 + 50, 720}); // sideways movement is ignored: the list scrolls vertically only
    f.Release({960 + 50, 720});
    CHECK(f.y() == doctest::Approx(300));
    CHECK(f.content->anchoredPosition().x == 0);
    // The normalised position runs from 1 at the top to 0 at the bottom, so 300 of 800 units down
    // is 0.625.
    CHECK(f.scroll->verticalNormalizedPosition() == doctest::Approx(1 - 300.f / 800.f));

    // Drag splits the 640 px into 33 moves, and the first only starts the drag. The other 620 or
    // so, added to 300, would pass 800, so it is the clamp that stops the content.
    f.Drag({960, 360}, {960, 1000});      // the pointer may leave the list while it drags
    CHECK(f.y() == doctest::Approx(800)); // the bottom row rests on the view's bottom edge
    CHECK(f.scroll->verticalNormalizedPosition() == doctest::Approx(0));
    f.Drag({960, 700}, {960, -200});
    CHECK(Near(f.y(), 0));

    f.scroll->SetVerticalNormalizedPosition(0.5f);
    CHECK(f.y() == doctest::Approx(400));
}

TEST_CASE("elastic content dragged past its end springs back, on real time, also while the game is paused") {
    // movementType is left alone here, so the test relies on ScrollRect's default letting content
    // pass its ends.
    ListScene f;
    Time::SetTimeScale(0);
    f.Drag({960, 700}, {960, 500});
    float stretched = f.y();
    CHECK(stretched < 0);
    CHECK(stretched > -190); // it gives way less than the pointer moved
    // 120 frames of 1/60 s are two seconds of real time for the spring to settle.
    for (int i = 0; i < 120; ++i)
        f.Frame();
    CHECK(Near(f.y(), 0, 0.5f));
    CHECK(f.scroll->velocity.y == 0);
}

TEST_CASE("released content glides on and comes to rest inside its ends") {
    ListScene f;
    f.Press({960, 360});
    // The move to 380 starts the drag, so the twelve after it carry the content about 240 units at
    // a steady 20 px a frame, well away from both ends.
    for (float y = 380; y <= 620; y += 20)
        f.MoveTo({960, y});
    f.Release({960, 620});
    float atRelease = f.y();
    f.Frame();
    f.Frame();
    CHECK(f.y() > atRelease + 5);
    for (int i = 0; i < 400; ++i)
        f.Frame();
    CHECK(f.scroll->velocity.y == 0);
    CHECK(f.y() >= 0);
    CHECK(f.y() <= 800.5f);
}

TEST_CASE("a tap on a button inside a list clicks it; a drag that starts on it scrolls instead") {
    ListScene f;
    f.scroll->inertia = false;
    f.Tap({960, 650}); // row 0
    CHECK(f.clicks[0] == 1);
    f.Press({960, 650});
    f.MoveTo({960, 655}); // a small wobble is still a tap
    f.Release({960, 655});
    CHECK(f.clicks[0] == 2);

    f.Press({960, 650});
    // 20 px passes the threshold, so the button loses its press and the release gives no click.
    // The list then moves by 710 - 670 = 40.
    f.MoveTo({960, 670});
    CHECK_FALSE(f.rows[0]->IsPressed()); // the drag took the pointer over
    f.MoveTo({960, 710});
    f.Release({960, 710});
    CHECK(f.clicks[0] == 2);
    CHECK(f.y() == doctest::Approx(40)); // from where the drag began
}

TEST_CASE("rows scrolled out of the view cannot be pressed until they are scrolled in") {
    ListScene f;
    f.scroll->movementType = ScrollRect::MovementType::Clamped;
    // With the list at its top, row 2 spans 160..340, so this point is the row's middle but lies
    // outside the mask.
    Vector2 row2{960, 250}; // below the view
    f.Tap(row2);
    CHECK(f.clicks[2] == 0);
    // This is 0.5, which puts y at 400 and lifts row 2 to 560..740, where row 0 was.
    f.scroll->SetVerticalNormalizedPosition(1 - 400.f / 800.f); // row 2 at the top of the view
    f.Frame();
    f.Tap({960, 650});
    CHECK(f.clicks[2] == 1);
}

TEST_CASE("scroll bars show the list's position and size, and moving a bar scrolls the list") {
    ListScene f;
    f.scroll->movementType = ScrollRect::MovementType::Clamped;
    f.scroll->inertia = false;
    RectTransform* bar =
        UiFixture::Element("Scrollbar", f.scroll->transform(), {1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {20, 0});
    RectTransform* area =
        UiFixture::Element("Sliding Area", bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* handle = UiFixture::Element("Handle", area, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    handle->gameObject()->AddComponent<Image>();
    Scrollbar* s = bar->gameObject()->AddComponent<Scrollbar>();
    s->handleRect = handle;
    s->direction = Scrollbar::Direction::BottomToTop;
    f.scroll->verticalScrollbar = s;
    std::vector<float> barValues;
    std::vector<Vector2> listValues;
    s->onValueChanged.AddListener([&](float v) { barValues.push_back(v); });
    f.scroll->onValueChanged.AddListener([&](Vector2 v) { listValues.push_back(v); });
    f.Frame();
    // The test sets neither the size nor the value of the bar; both come from the list, which
    // shows 400 of its 1200 units.
    CHECK(s->size() == doctest::Approx(400.f / 1200.f));
    CHECK(s->value() == doctest::Approx(1)); // the top of the list is showing

    f.Press({960, 400});
    f.MoveTo({960, 420});
    f.MoveTo({960, 720});
    f.Release({960, 720});
    CHECK(f.y() == doctest::Approx(300));
    CHECK(s->value() == doctest::Approx(0.625f));
    REQUIRE_FALSE(barValues.empty());
    CHECK(barValues.back() == doctest::Approx(0.625f));
    REQUIRE_FALSE(listValues.empty());
    CHECK(listValues.back().y == doctest::Approx(0.625f));

    // The way a scene's intro walks the list: lower the bar's value step by step.
    s->SetValue(s->value() - 0.125f);
    // No frame runs between setting the bar and reading y, so the list has to follow within
    // SetValue: 0.625 - 0.125 = 0.5, half of 800.
    CHECK(f.y() == doctest::Approx(400));
    s->SetValue(0);
    CHECK(f.y() == doctest::Approx(800));
    f.Frame();
    // One frame later the bar must still read exactly 0, so the list's own update may not push a
    // slightly different value back.
    CHECK(s->value() == 0);
    CHECK(listValues.back().y == doctest::Approx(0));
}
