/*
 * Checks where canvases and rects end up on screen for given anchors, pivots, sizes, scales and
 * screen sizes. Layout is written in canvas units, of which the screen height always holds 1080,
 * and the scale factor turns units into pixels. Both spaces start at the bottom left with y going
 * up, while a local position counts from the parent's pivot. Expected boxes are worked out by hand
 * and compared within a small tolerance.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"

using namespace engine;
using namespace uitest;

TEST_CASE("the canvas is 1080 units high at every aspect and edge-docked elements stay on screen") {
    struct Case {
        int w, h;
        float scale, unitsWide;
    };
    // The scale is height / 1080 and the width in units is width / scale, so 1024 x 768 gives
    // 0.711 and 1024 / 0.711 = 1440 units.
    const std::vector<Case> cases = {{1920, 1080, 1.f, 1920},
                                     {1280, 720, 2.f / 3.f, 1920},
                                     {2400, 1080, 1.f, 2400},
                                     {1024, 768, 768.f / 1080.f, 1440}};
    for (const Case& c : cases) {
        CAPTURE(c.w);
        CAPTURE(c.h);
        UiFixture f(c.w, c.h);
        CHECK(Near(f.canvas->scaleFactor(), c.scale, 1e-4f));
        CHECK(Near(f.canvasRect()->rect().width, c.unitsWide, 0.05f));
        CHECK(Near(f.canvasRect()->rect().height, 1080, 0.05f));
        CHECK(Near(f.canvasRect()->ScreenRect(), Rect(0, 0, float(c.w), float(c.h)), 0.05f));

        // A 100-unit control 20 units in from the top-right corner, one in the bottom-left
        // corner, and a panel stretched over the screen with a 20-unit margin.
        float s = c.scale;
        // Element takes the parent, the lower and upper anchor, the pivot, the anchored position
        // and the size, in that order. With both anchors and the pivot at (1, 1), the position is
        // the offset between the two top-right corners.
        RectTransform* topRight =
            UiFixture::Element("tr", f.canvasRect(), {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 100});
        RectTransform* bottomLeft =
            UiFixture::Element("bl", f.canvasRect(), {0, 0}, {0, 0}, {0, 0}, {20, 20}, {100, 100});
        // With anchors at opposite corners the size is added to the parent's, so -40 leaves a
        // margin of 20 on each side.
        RectTransform* panel =
            UiFixture::Element("panel", f.canvasRect(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
        // 120 is the margin of 20 plus the 100 of the element itself, since a Rect starts at its
        // lower left corner.
        CHECK(Near(topRight->ScreenRect(), Rect(c.w - 120 * s, c.h - 120 * s, 100 * s, 100 * s), 0.05f));
        CHECK(Near(bottomLeft->ScreenRect(), Rect(20 * s, 20 * s, 100 * s, 100 * s), 0.05f));
        CHECK(Near(panel->ScreenRect(), Rect(20 * s, 20 * s, c.w - 40 * s, c.h - 40 * s), 0.05f));
        // In canvas units the top is 1080 on every screen, so y is 1080 - 120 = 960 in all cases.
        CHECK(Near(topRight->CanvasRect(), Rect(c.unitsWide - 120, 960, 100, 100), 0.05f));
    }
}

TEST_CASE("a change of screen size re-lays the canvas at the next frame") {
    UiFixture f(1920, 1080);
    RectTransform* topRight =
        UiFixture::Element("tr", f.canvasRect(), {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 100});
    // Anchored across the full width with no extra size, so the width follows the canvas, while
    // the height stays 50 units.
    RectTransform* stretched =
        UiFixture::Element("s", f.canvasRect(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 50});
    Screen::SetSize(1024, 768);
    f.Frame();
    float s = 768.f / 1080.f;
    CHECK(Near(topRight->ScreenRect(), Rect(1024 - 120 * s, 768 - 120 * s, 100 * s, 100 * s), 0.05f));
    CHECK(Near(stretched->ScreenRect(), Rect(0, 0, 1024, 50 * s), 0.05f));
    // Only the scale and the canvas width changed; the offset in units is the element's own and
    // must survive the new layout.
    CHECK(Near(topRight->anchoredPosition().x, -20));
}

TEST_CASE("anchors, pivot, size and anchored position place a rect inside its parent") {
    UiFixture f;
    // Parent: 400 x 200 in the middle of a 1920 x 1080 canvas, screen box (760, 440)-(1160, 640).
    RectTransform* parent = UiFixture::Centred("parent", f.canvasRect(), {0, 0}, {400, 200});
    // Every box in the table below is derived from this one, so nothing after it means much if it
    // is wrong.
    REQUIRE(Near(parent->ScreenRect(), Rect(760, 440, 400, 200)));
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect screen;
        // The pivot's position measured from the parent's centre, not the corner of the rect.
        Vector2 local;
    };
    // Bottom-left corner: the anchor is at (760, 440), plus (10, 20) gives (770, 460), and locally
    // (-200 + 10, -100 + 20) = (-190, -80). Top bar: its top edge is 5 below 640, so a height of
    // 30 puts the lower edge at 605.
    const std::vector<Case> cases = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515, 100, 50}, {0, 0}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {770, 460, 100, 50}, {-190, -80}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {1100, 580, 50, 50}, {190, 90}},
        {"stretched with margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {770, 450, 380, 180},
         {0, 0}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {760, 605, 400, 30}, {0, 95}},
        {"pivot at its corner",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 100},
         {960, 540, 100, 100},
         {0, 0}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.what);
        RectTransform* rt =
            UiFixture::Element(c.what, parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        INFO("screen rect " << Str(rt->ScreenRect()));
        CHECK(Near(rt->ScreenRect(), c.screen));
        CHECK(Near(rt->localPosition().x, c.local.x));
        CHECK(Near(rt->localPosition().y, c.local.y));
    }

    SUBCASE("moving localPosition re-derives the anchored position, and the parent's resize keeps it") {
        RectTransform* rt = UiFixture::Element("c", parent, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
        // Sets the pivot from the parent's centre. The anchor is the corner at (200, 100), so the
        // anchored position becomes (44 - 200, -4 - 100) = (-156, -104).
        rt->SetLocalPosition({44, -4, 0});
        CHECK(Near(rt->anchoredPosition().x, 44 - 200));
        CHECK(Near(rt->anchoredPosition().y, -4 - 100));
        // The right edge moves from 200 to 300. The anchored -156 is kept, so the local x becomes
        // 300 - 156 = 144.
        parent->SetSizeDelta({600, 200});
        CHECK(Near(rt->localPosition().x, 44 + 100)); // stays docked to the parent's right edge
        CHECK(Near(rt->anchoredPosition().x, -156));
    }
    SUBCASE("reparenting keeps the local position, or the screen position when asked to") {
        RectTransform* rt =
            UiFixture::Element("c", f.canvasRect(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
        rt->SetLocalPosition({30, 40, 0});
        // With false the local (30, 40) now counts from the new parent's centre, also at (960,
        // 540). The pivot is the top-right corner, so the box starts 50 lower and further left.
        rt->SetParent(parent, false);
        CHECK(Near(rt->ScreenRect(), Rect(960 + 30 - 50, 540 + 40 - 50, 50, 50)));
        // The anchored x was 30 - 200 = -170; with the right edge now at 300 the pivot moves to
        // 130.
        parent->SetSizeDelta({600, 200}); // docked to the new parent's top-right corner from now on
        CHECK(Near(rt->ScreenRect(), Rect(960 + 130 - 50, 540 + 40 - 50, 50, 50)));
        RectTransform* other =
            UiFixture::Element("o", f.canvasRect(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50});
        // With true the element stays in the corner of the screen, and its local position has to
        // change to make up for the new parent.
        other->SetParent(parent, true);
        CHECK(Near(other->ScreenRect(), Rect(0, 0, 50, 50)));
    }
}

TEST_CASE("scale and rotation apply to the rect, and hits use the inverse transform") {
    UiFixture f(1280, 720); // 2/3 pixel per unit
    RectTransform* box = UiFixture::Centred("box", f.canvasRect(), {0, 0}, {150, 150});
    box->SetLocalEulerZ(45);
    // A 100 px square turned 45 degrees: its corners point along the axes, 70.7 px out.
    Vector2 c{640, 360};
    // A point is inside while |x| + |y| is at most 70.7: 65 is, 40 + 40 = 80 is not, though 40 on
    // each axis fits the upright box around the square.
    CHECK(box->ContainsScreenPoint(c + Vector2(65, 0)));
    CHECK_FALSE(box->ContainsScreenPoint(c + Vector2(40, 40))); // inside the screen box, outside the square
    CHECK(Near(box->ScreenRect().width, 150 * (2.f / 3.f) * 1.41421f, 0.05f));

    RectTransform* scaled = UiFixture::Centred("scaled", f.canvasRect(), {0, 0}, {60, 30});
    // The scale reaches the children too, so the child's 15 units come to 15 * 2 * 2/3 = 20
    // pixels.
    scaled->SetLocalScale({2, 2, 1});
    RectTransform* child = UiFixture::Element("child", scaled, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {15, 15});
    // child spans (15..30, 0..15) units of its parent: (30..60, 0..30) canvas units from the centre.
    CHECK(Near(child->ScreenRect(), Rect(640 + 20, 360, 20, 20), 0.05f));
}

TEST_CASE("a cloned UI element keeps its layout and takes presses and tints of its own") {
    UiFixture f;
    RectTransform* original =
        UiFixture::Element("item", f.canvasRect(), {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {120, 60});
    original->gameObject()->AddComponent<Image>();
    Button* button = original->gameObject()->AddComponent<Button>();
    // Set before cloning so that the copy has to carry it over; the end of the case turns it back
    // on in the clone alone.
    button->interactable = false;
    UiFixture::Element("icon", original, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    GameObject* clone = Instantiate(*original->gameObject(), f.canvasRect());
    // transform() gives the base type, and the cast proves that the clone got a RectTransform and
    // not a plain one.
    auto rt = dynamic_cast<RectTransform*>(clone->transform());
    REQUIRE(rt);
    CHECK(Near(rt->ScreenRect(), Rect(1920 - 130, 10, 120, 60)));
    CHECK(Near(dynamic_cast<RectTransform*>(rt->GetChild(0))->ScreenRect(), Rect(1920 - 120, 20, 100, 40)));
    f.Frame();
    Image* cloneImage = clone->GetComponent<Image>();
    Button* cloneButton = clone->GetComponent<Button>();
    // The clone lies exactly over the original, and this point is inside both but outside the
    // icon's margin, so only the sibling order decides.
    CHECK(EventSystem::Raycast({1920 - 125, 15}) == clone); // the later sibling
    // The clone must tint its own image; a reference still aimed at the original would colour the
    // wrong element.
    CHECK(cloneButton->ResolvedTargetGraphic() == cloneImage);
    cloneButton->interactable = true;
    CHECK(cloneImage->DrawColor() == Color::white());
    // Making the clone usable leaves the original with its disabled tint.
    CHECK(original->gameObject()->GetComponent<Image>()->DrawColor().a == doctest::Approx(0.5f));
}
