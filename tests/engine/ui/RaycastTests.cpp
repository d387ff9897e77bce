/*
 * Checks which graphic a screen point hits and how sibling order, groups, canvases, masks and
 * input blocking change that. The same order decides drawing and hits: what is drawn last is hit
 * first. Most cases ask the raycast directly and compare names, while the later ones send pointer
 * or touch input through frames and ask the event system. Blocking is kept per engine, although it
 * is set through static calls.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;
using namespace uitest;

namespace {
// Turns a miss into "none", so a failed check prints a readable name and a miss needs no null
// test.
std::string HitName(Vector2 p) {
    GameObject* go = EventSystem::Raycast(p);
    return go ? go->name : "none";
}

// A full-screen backdrop, a centred 200-unit panel drawn over it, and a second canvas.
struct Layers : UiFixture {
    Image* back = nullptr;
    Image* front = nullptr;
    Vector2 centre{960, 540}, corner{100, 100};
    Layers() {
        // Anchors at opposite corners with no extra size make the backdrop fill the whole canvas.
        back = Element("back", canvasRect(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                   ->gameObject()
                   ->AddComponent<Image>();
        // Made after the backdrop and so its later sibling, which puts it on top. It covers
        // 860..1060 by 440..640, so corner hits only the backdrop.
        front = ImageAt("front", canvasRect(), {0, 0}, {200, 200});
    }
};
} // namespace

TEST_CASE("the topmost raycast-target graphic under a point is the later sibling, unless it is left out") {
    Layers f;
    CHECK(HitName(f.centre) == "front");
    CHECK(HitName(f.corner) == "back");
    std::vector<std::string> names;
    // RaycastAll lists hits from the top down, the reverse of the draw order.
    for (Graphic* g : EventSystem::RaycastAll(f.centre))
        names.push_back(g->name());
    CHECK(names == std::vector<std::string>{"front", "back"});

    SUBCASE("not a raycast target") {
        f.front->raycastTarget = false;
    }
    SUBCASE("object inactive") {
        f.front->gameObject()->SetActive(false);
    }
    SUBCASE("graphic disabled") {
        f.front->SetEnabled(false);
    }
    SUBCASE("parent inactive") {
        // With true the panel keeps its place on screen, so centre still hits it, as the REQUIRE
        // confirms before the parent is switched off.
        f.front->transform()->SetParent(f.back->transform(), true);
        REQUIRE(HitName(f.centre) == "front");
        f.back->gameObject()->SetActive(false);
        CHECK(HitName(f.centre) == "none");
        // The backdrop is gone too, so the shared check at the end, which expects it, must not
        // run.
        return;
    }
    SUBCASE("canvas group that does not block raycasts") {
        f.front->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    }
    SUBCASE("moved behind its sibling") {
        f.front->transform()->SetAsFirstSibling();
        CHECK(HitName(f.centre) == "back");
        return;
    }
    CHECK(HitName(f.centre) == "back");
}

TEST_CASE("a group that ignores its parents' groups takes presses under a group that does not") {
    Layers f;
    f.front->transform()->SetParent(f.back->transform(), true);
    // Set on the parent alone, this takes both images out of the raycast, although the panel has
    // no group of its own.
    f.back->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    CHECK(HitName(f.centre) == "none");
    // The new group blocks raycasts by default and stops the search upwards, so the parent's
    // setting no longer reaches the panel.
    f.front->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    CHECK(HitName(f.centre) == "front");
}

TEST_CASE("canvases draw and take presses by sorting order; a nested canvas may sort on its own") {
    Layers f;
    // Names from back to front, so the last one is on top.
    auto drawOrder = [] {
        std::vector<std::string> names;
        for (Graphic* g : Canvas::AllGraphicsInDrawOrder())
            names.push_back(g->name());
        return names;
    };

    SUBCASE("root canvases") {
        Canvas* overlay = GameObject::Create("Overlay")->AddComponent<Canvas>();
        UiFixture::ImageAt("pop", overlay->rectTransform(), {0, 0}, {100, 100});
        CHECK(HitName(f.centre) == "pop"); // equal orders: the newer canvas is on top
        // The lower order puts the whole canvas behind the other: pop is drawn first and front
        // covers it.
        overlay->sortingOrder = -1;
        CHECK(HitName(f.centre) == "front");
        CHECK(drawOrder() == std::vector<std::string>{"pop", "back", "front"});
        overlay->sortingOrder = 3;
        f.canvas->sortingOrder = 4;
        CHECK(HitName(f.centre) == "front");
        // A disabled canvas takes all its graphics along, so pop shows at the centre and the
        // corner has no backdrop left to hit.
        f.canvas->SetEnabled(false);
        CHECK(HitName(f.centre) == "pop");
        CHECK(HitName(f.corner) == "none");
    }
    SUBCASE("nested canvas") {
        // Under the backdrop, so in hierarchy order it draws before the front panel.
        RectTransform* holder = UiFixture::Centred("nested", f.back->transform(), {0, 0}, {400, 400});
        Canvas* nested = holder->gameObject()->AddComponent<Canvas>();
        UiFixture::ImageAt("inner", holder, {0, 0}, {300, 300});
        // x 1080 is past the front panel's edge at 1060 but inside inner, which reaches 1110, so
        // this point shows inner whenever it is above the backdrop.
        Vector2 innerOnly = f.centre + Vector2(120, 0);
        CHECK(HitName(f.centre) == "front");
        CHECK(HitName(innerOnly) == "inner");
        CHECK(drawOrder() == std::vector<std::string>{"back", "inner", "front"});
        // From here the nested canvas is sorted by its own order instead of its place in the
        // hierarchy: 1 lifts it over the panel.
        nested->overrideSorting = true;
        nested->sortingOrder = 1;
        CHECK(HitName(f.centre) == "inner");
        CHECK(drawOrder() == std::vector<std::string>{"back", "front", "inner"});
        // A negative order sends it below its parent canvas as well, so even the backdrop covers
        // it.
        nested->sortingOrder = -5;
        CHECK(HitName(f.centre) == "front");
        CHECK(HitName(innerOnly) == "back");
        nested->overrideSorting = false;
        // Graphics under a disabled nested canvas are not handed to the canvas above it; inner
        // vanishes from both hits and drawing.
        nested->SetEnabled(false);
        CHECK(HitName(innerOnly) == "back");
        CHECK(drawOrder() == std::vector<std::string>{"back", "front"});
    }
}

TEST_CASE("a rect mask clips presses to its rect") {
    UiFixture f;
    RectTransform* view = UiFixture::Centred("view", f.canvasRect(), {0, 0}, {100, 100});
    view->gameObject()->AddComponent<RectMask2D>();
    // big spans 760..1160 but its mask only 910..1010, so x 1110 lies on the image and is still
    // clipped.
    Image* big = UiFixture::ImageAt("big", view, {0, 0}, {400, 400});
    CHECK(HitName({960, 540}) == "big");
    CHECK(HitName({960 + 150, 540}) == "none");
    Rect clip;
    // ClipRect tells whether there is a clip at all and fills in the rect, hence the REQUIRE
    // before using it.
    REQUIRE(big->ClipRect(clip));
    CHECK(Near(clip, Rect(910, 490, 100, 100)));
    view->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false);
    CHECK(HitName({960 + 150, 540}) == "big");
}

TEST_CASE("pointer over UI is known per pointer: the primary pointer and each finger") {
    Layers f;
    f.back->gameObject()->SetActive(false); // only the centre panel is UI now
    f.MoveTo(f.centre);
    CHECK(f.events().IsPointerOverGameObject());
    CHECK(f.events().PointerObject() == f.front->gameObject());
    f.MoveTo(f.corner);
    CHECK_FALSE(f.events().IsPointerOverGameObject());

    // Finger ids need not start at 0 or follow the order of arrival. The events wait in the queue
    // until the next Frame.
    Input::QueueTouchDown(3, f.centre);
    Input::QueueTouchDown(4, f.corner);
    f.Frame();
    CHECK(f.events().IsPointerOverGameObject(3));
    CHECK_FALSE(f.events().IsPointerOverGameObject(4));
    CHECK_FALSE(f.events().IsPointerOverGameObject(7)); // no such finger
    CHECK(f.events().IsPointerOverGameObject());        // the first finger drives the primary pointer
    Input::QueueTouchUp(3, f.centre);
    Input::QueueTouchUp(4, f.corner);
    // Two frames pass after the release before the finger is expected to be forgotten.
    f.Frame();
    f.Frame();
    CHECK_FALSE(f.events().IsPointerOverGameObject(3));
}

TEST_CASE("blocked input reaches no button and counts as pointer over UI") {
    UiFixture f;
    Button* top =
        UiFixture::ImageAt("top", f.canvasRect(), {0, 400}, {200, 100})->gameObject()->AddComponent<Button>();
    Button* mid =
        UiFixture::ImageAt("mid", f.canvasRect(), {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
    int topClicks = 0, midClicks = 0;
    top->onClick.AddListener([&] { ++topClicks; });
    mid->onClick.AddListener([&] { ++midClicks; });
    Vector2 topAt{960, 940}, midAt{960, 540}, empty{100, 100};

    f.Tap(midAt);
    REQUIRE(midClicks == 1);
    REQUIRE(f.events().currentSelectedGameObject() == mid->gameObject());

    EventSystem::SetInputBlocked(true);
    f.Tap(midAt);
    // Without the block, a press on empty space would clear the selection, so this tap shows that
    // the press is swallowed before selection is touched.
    f.Tap(empty);
    CHECK(midClicks == 1);
    CHECK(f.events().currentSelectedGameObject() == mid->gameObject()); // a swallowed press changes nothing
    f.MoveTo(empty);
    // There is no UI at this point; the block alone makes it count, so game code that asks before
    // using a press leaves it alone too.
    CHECK(f.events().IsPointerOverGameObject());
    CHECK(EventSystem::IsInputBlockedAt(empty));

    SUBCASE("a press that began before the block does not click") {
        // The block has to come off first so that the press really lands on the button, and it
        // returns before the release.
        EventSystem::SetInputBlocked(false);
        f.Press(midAt);
        EventSystem::SetInputBlocked(true);
        f.Release(midAt);
        CHECK(midClicks == 1);
        // The button must be let go even though its release was swallowed, or it would stay drawn
        // as pressed.
        CHECK_FALSE(mid->IsPressed());
    }
    SUBCASE("an overlay hook blocks only its own points") {
        EventSystem::SetInputBlocked(false);
        // The hook answers true for points it claims. topAt at y 940 is above the limit of 900,
        // midAt at 540 is not and gets its second click.
        EventSystem::SetScreenPointBlocker([](Vector2 p) { return p.y > 900; });
        f.Tap(topAt);
        f.Tap(midAt);
        CHECK(topClicks == 0);
        CHECK(midClicks == 2);
        f.MoveTo(empty);
        CHECK_FALSE(f.events().IsPointerOverGameObject());
    }
}

TEST_CASE("input blocking belongs to its engine: a new one starts unblocked, the old one keeps its block") {
    // The static calls below act on the current engine, which is this one until the fixture brings
    // its own.
    Engine outer;
    EventSystem::SetInputBlocked(true);
    EventSystem::SetScreenPointBlocker([](Vector2) { return true; });
    {
        // Lives only in this block; when it goes, the outer engine is current again, with both its
        // flag and its hook as they were set.
        UiFixture f;
        CHECK_FALSE(EventSystem::inputBlocked());
        CHECK_FALSE(EventSystem::IsInputBlockedAt({1, 1}));
    }
    CHECK(EventSystem::inputBlocked());
    CHECK(EventSystem::IsInputBlockedAt({1, 1}));
}
