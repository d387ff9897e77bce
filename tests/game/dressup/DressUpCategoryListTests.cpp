/*
 * Opens the dress-up scene at four screen shapes and measures the category names against the
 * list's viewport and scroll bar, first at the top of the list and then at its end. Comparing
 * on-screen rectangles catches a name that runs under the bar or is sliced by an edge.
 */
#include <doctest/doctest.h>

#include <string>

#include "DressUpFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Scrollbar.h"

using namespace dresstest;

namespace {
// A category name cut by the list's top or bottom edge: part of its box in view, part out.
bool CutByEdge(const Rect& label, const Rect& view) {
    // y grows upwards, and a name that merely touches an edge is not cut: in a view from 100 to
    // 500, a name from 480 to 520 is cut, one from 500 to 540 is not.
    const bool top = label.y < view.yMax() && label.yMax() > view.yMax();
    const bool bottom = label.y < view.y && label.yMax() > view.y;
    return top || bottom;
}
} // namespace

TEST_CASE(
    "the category names fit the list beside its scroll bar, and neither end of the list shows a cut name") {
    struct Shape {
        int width, height;
    };
    const Shape shapes[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {2400, 1080}};
    for (const Shape& s : shapes) {
        CAPTURE(s.width);
        DressUpFixture f;
        Screen::SetSize(s.width, s.height);
        DressUpScript* script = f.Live();
        GameObject* viewport = f.Object("CategoryScroll")->transform()->GetChild(0)->gameObject();
        const Rect bar = DressUpFixture::RectOf(f.Object("CategoryScrollbar"));
        auto labels = [&](const std::string& end) {
            CAPTURE(end);
            // Read again on each call, since scrolling moves the names.
            const Rect view = DressUpFixture::RectOf(viewport);
            for (std::size_t c = 0; c < script->content.size(); ++c) {
                CAPTURE(c);
                const Rect label =
                    DressUpFixture::RectOf(script->content[c]->transform()->Find("Label")->gameObject());
                CHECK(label.x >= view.x);
                CHECK(label.xMax() <= bar.x);
                CHECK_FALSE(CutByEdge(label, view));
            }
        };
        labels("top");
        f.ScrollCategoriesTo(int(script->content.size()) - 1);
        // On past the last one, as far as the list goes.
        const Rect view = DressUpFixture::RectOf(viewport);
        f.Drag(view.center(), {view.center().x, view.yMax()});
        f.Seconds(0.6f);
        // Near 0 is the list's very end; stopping here keeps the bottom check from running halfway
        // down.
        REQUIRE(f.Get<Scrollbar>("CategoryScrollbar")->value() < 0.01f);
        labels("bottom");
    }
}
