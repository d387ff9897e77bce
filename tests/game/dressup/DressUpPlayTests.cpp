#include <doctest/doctest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DressUpFixture.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/settings/StoredSettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/album/CameraScript.h"
#include "game/core/EyeScript.h"
#include "game/dressup/DressUpCatalogue.h"

using namespace dresstest;

namespace {
using dressup::Kind;

bool Within(GameObject* go, const GameObject* root) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

// Whether the main camera's view draws something of `root` (what the close view shows).
bool Drawn(const GameObject* root) {
    for (const RenderEntry& e : RenderQueue::Collect(Camera::main()->WorldRect()))
        if (e.renderer && Within(e.renderer->gameObject(), root)) return true;
    return false;
}

// Where `r` comes in the main camera's draw list, back to front (-1: not drawn).
int Place(const Renderer* r) {
    const std::vector<RenderEntry> list = RenderQueue::Collect(Camera::main()->WorldRect());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].renderer == r) return int(i);
    return -1;
}

// The object that shows item `i` of category `c` on her, and whether it shows that item now.
struct Wearing {
    GameObject* shows = nullptr;
    bool on = false;
};
Wearing WornItem(DressUpScript* s, int c, int i) {
    const std::size_t k = std::size_t(i);
    auto listed = [&](std::vector<Ref<GameObject>>& list) {
        GameObject* go = list.at(k).Get();
        return Wearing{go, go->activeInHierarchy()};
    };
    auto face = [&](GameObject* go, const std::vector<SpritePtr>& sprites) {
        auto* sr = go->GetComponent<SpriteRenderer>();
        return Wearing{go, go->activeInHierarchy() && sr->enabled() && sr->sprite == sprites.at(k)};
    };
    switch (dressup::Catalogue()[std::size_t(c)].kind) {
    case Kind::Dress:
        return listed(s->dress);
    case Kind::Shirt:
        return listed(s->shirts);
    case Kind::Skirt:
        return listed(s->skirt);
    case Kind::Hair:
        return listed(s->hairs);
    case Kind::Shoes:
        return listed(s->shoes);
    case Kind::Purse:
        return listed(s->purse);
    case Kind::Hat:
        return listed(s->hat);
    case Kind::Eye:
        return face(s->lens->transform()->GetChild(0)->gameObject(), s->eyeSprite);
    case Kind::Blush:
        return face(s->blush_on.Get(), s->blushSprite);
    case Kind::EyeShade:
        return face(s->eye_shade.Get(), s->eyeshadeSprite);
    case Kind::EyeBrow:
        return face(s->eye_brow.Get(), s->eyeBrowSprite);
    case Kind::Background:
        break;
    }
    FAIL("category " << c << " has no wearable items");
    return {};
}

int Errors(const LogCapture& log) {
    int n = 0;
    for (const auto& line : log.Lines())
        n += line.first == LogLevel::Error;
    return n;
}

std::size_t ItemCount(int c) {
    return dressup::Catalogue()[std::size_t(c)].items.size();
}
} // namespace

TEST_CASE("each category opened through its button puts its first and its last item on her through their "
          "buttons, and the close view draws them") {
    DressUpFixture f;
    // The locked last items are unlocked, so their own buttons take the press.
    for (const char* key : {"DressUpItem0_5", "DressUpItem3_3", "DressUpItem6_2"})
        StoredSettings::SetInt(key, 1);
    DressUpScript* s = f.Live();
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}) {
        CAPTURE(c);
        f.OpenThroughButton(c);
        const int last = int(ItemCount(c)) - 1;
        for (int i : {0, last}) {
            CAPTURE(i);
            f.TapOn(s->dressUpContent.at(std::size_t(i)).Get());
            f.Seconds(1.2f); // a garment draws itself in over a second
            const Wearing w = WornItem(s, c, i);
            CHECK(w.on);
            CHECK(Drawn(w.shows));
        }
        // The first item came off for the last one.
        CHECK_FALSE(WornItem(s, c, 0).on);
    }
    CHECK(Errors(f.log) == 0);
}

TEST_CASE("the rooms control shows the next room at every press, also after a category panel was open") {
    DressUpFixture f;
    DressUpScript* s = f.Live();
    f.OpenThroughButton(1);
    for (int room = 0; room < 3; ++room) {
        CAPTURE(room);
        f.OpenThroughButton(DressUpScript::kBackgroundCategory);
        f.Seconds(0.6f);
        CHECK(f.Shown("Background" + std::to_string(room)));
        CHECK(s->backgroundMode());
    }
    // Out of the rooms and back in, from another panel.
    f.OpenThroughButton(2);
    f.OpenThroughButton(DressUpScript::kBackgroundCategory);
    f.Seconds(0.6f);
    CHECK(f.Shown("Background3"));
    CHECK_FALSE(f.Shown("Background2"));
    CHECK(Errors(f.log) == 0);
}

TEST_CASE("while a category switch runs, the tick and the items of the panel that leaves take no press") {
    DressUpFixture f;
    DressUpScript* s = f.Live();
    for (int c : {0, 1, 2, 3})
        f.OpenThroughButton(c);
    REQUIRE(f.Until([&] { return f.Interactable("TickButton"); }, 2));
    std::vector<GameObject*> hairButtons;
    for (const auto& item : s->dressUpContent)
        hairButtons.push_back(item.Get());
    f.ScrollCategoriesTo(4);
    f.TapOn(f.CategoryButton(4));
    // A finger on the tick and on a hair while the camera and the lists move.
    for (int frame = 0; frame < 70; frame += 10) {
        f.TapOn(f.Object("TickButton"));
        f.TapOn(hairButtons[1]);
        f.Frame(8);
    }
    CHECK_FALSE(f.Shown("Hair1"));
    CHECK(f.Shown("DefaultHair"));
    REQUIRE(f.Until([&] { return s->openCategory() == 4; }, 4));
    // No finish began: long after its celebration would have ended, she is still dressing.
    f.Seconds(6.5f);
    CHECK(f.e.ActiveSceneName() == LoadingScene::SceneName(kDressUp));
    CHECK(f.Shown("CategoryList"));
    CHECK(f.Interactable("TickButton")); // back once the shoes are on screen
    CHECK(s->dressUpContent.at(0)->GetComponent<Selectable>()->interactable);
    CHECK(Errors(f.log) == 0);

    f.TapOn(f.Object("TickButton"));
    f.Seconds(6.5f);
    CHECK(f.LeavesWithin(1));
    CHECK(LoadingScene::TargetSceneNumber() == 1);
}

TEST_CASE("a category pressed while the tick still grows in holds the tick until that switch ends") {
    DressUpFixture f;
    DressUpScript* s = f.Live();
    for (int c : {1, 2, 3, 0})
        f.OpenThroughButton(c);
    // The fourth category is open: the tick has only begun to grow.
    REQUIRE(f.Shown("TickButton"));
    REQUIRE(Tweens::IsTweening(f.Object("TickButton")->transform()));
    f.TapOn(f.CategoryButton(1));
    f.Seconds(0.7f); // the growth is over, the switch goes on
    REQUIRE(s->openCategory() == 0);
    CHECK_FALSE(f.Interactable("TickButton"));
    f.TapOn(f.Object("TickButton"));
    CHECK(s->leavingFor() == -1);
    REQUIRE(f.Until([&] { return s->openCategory() == 1; }, 4));
    CHECK(f.Interactable("TickButton")); // back with the panel
    CHECK(s->leavingFor() == -1);
    CHECK(Errors(f.log) == 0);
}

TEST_CASE("mid-switch, on the slide to the rooms and on the way out no category and no room is taken") {
    struct Case {
        const char* what;
        int start;          // the category pressed to reach the step
        bool home;          // or the home button pressed
        DressUpStep during; // the step the presses land in
        int openAfter;      // the open category once the step is over
        DressUpStep after;
    };
    constexpr int kRooms = DressUpScript::kBackgroundCategory;
    const Case cases[] = {
        {"a switch", 6, false, DressUpStep::Switching, 6, DressUpStep::Category},
        {"the slide to the rooms", kRooms, false, DressUpStep::ToRooms, kRooms, DressUpStep::Rooms},
        {"an exit's way out", -1, true, DressUpStep::Leaving, 5, DressUpStep::Leaving},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string(c.what));
        DressUpFixture f;
        DressUpScript* s = f.Live();
        f.ScrollCategoriesTo(kRooms);
        f.OpenThroughButton(5);
        // Categories 5 to 8 are in view: the presses below need no scrolling.
        const Rect view =
            DressUpFixture::RectOf(f.Object("CategoryScroll")->transform()->GetChild(0)->gameObject());
        for (int k = 6; k <= kRooms; ++k) {
            CAPTURE(k);
            const Rect b = DressUpFixture::RectOf(f.CategoryButton(k));
            REQUIRE(b.y >= view.y);
            REQUIRE(b.yMax() <= view.yMax());
        }
        if (c.home)
            f.TapOn(s->homeButton.Get());
        else
            f.TapOn(f.CategoryButton(c.start));
        REQUIRE(s->step() == c.during);
        const int rooms = s->bgIndex;
        for (int k : {7, kRooms, 6}) {
            f.TapOn(f.CategoryButton(k));
            CHECK(s->step() == c.during);
        }
        f.Seconds(c.home ? 0.5f : 3.f);
        CHECK(s->openCategory() == c.openAfter);
        CHECK(s->step() == c.after);
        // The slide to the rooms shows one room at its end; the refused presses none.
        CHECK(s->bgIndex == rooms + (c.during == DressUpStep::ToRooms ? 1 : 0));
        CHECK(Errors(f.log) == 0);
    }
}

// Whether a finger on the middle of `go` lands on it: shown, and inside the screen.
bool UnderFinger(GameObject* go) {
    const Vector2 at = DressUpFixture::RectOf(go).center();
    return go->activeInHierarchy() && at.x > 0 && at.x < 1920 && at.y > 0 && at.y < 1080;
}

TEST_CASE("a locked item's video offer takes no press while its panel slides out or in, and does once the "
          "panel is open") {
    DressUpFixture f;
    DressUpScript* s = f.Live();
    f.OpenThroughButton(0);
    GameObject* offer = f.Object("DressUpItem0_5");
    // A finger on the gown's offer all through a switch away from the dresses and one back to them:
    // an offer taken then would unlock the gown in the middle of the switch, where its press
    // would be counted against the other category.
    int landed = 0;
    for (int c : {1, 0}) {
        CAPTURE(c);
        f.ScrollCategoriesTo(c);
        f.TapOn(f.CategoryButton(c));
        auto open = [&] {
            return s->openCategory() == c &&
                   s->dressUpContent.at(0)->GetComponent<Selectable>()->IsInteractable();
        };
        for (int frame = 0; frame < 360 && !open(); frame += 8) {
            landed += UnderFinger(offer);
            f.TapOn(offer);
            CHECK_FALSE(f.Shown("VideoAdPopUp"));
            f.Frame(6);
        }
        REQUIRE(open());
    }
    CHECK(landed > 3);
    CHECK_FALSE(GameManager::gamePaused);
    f.TapOn(offer);
    CHECK(f.Shown("VideoAdPopUp"));
    CHECK(Errors(f.log) == 0);
}

TEST_CASE("once the tick or an exit is pressed the lists take no press, so no video offer pauses the way "
          "out or the next scene") {
    struct Case {
        const char* exit;
        int target;
    };
    for (const Case& c : {Case{"TickButton", 1}, Case{"HomeButton", 0}, Case{"ReplayButton", 4}}) {
        CAPTURE(std::string(c.exit));
        DressUpFixture f;
        f.Live();
        for (int category : {1, 2, 3, 0}) // the dresses last, so the gown's offer is in view
            f.OpenThroughButton(category);
        REQUIRE(f.Until([&] { return f.Interactable("TickButton"); }, 2));
        GameObject* offer = f.Object("DressUpItem0_5");
        REQUIRE(UnderFinger(offer));
        f.Tap(c.exit);
        int landed = 0;
        for (int frame = 0; frame < 600 && f.e.ActiveSceneName() == LoadingScene::SceneName(kDressUp);
             frame += 2) {
            landed += UnderFinger(offer);
            f.TapOn(offer);
            if (f.e.ActiveSceneName() == LoadingScene::SceneName(kDressUp))
                CHECK_FALSE(f.Shown("VideoAdPopUp"));
        }
        CHECK(landed > 3);
        REQUIRE(f.e.ActiveSceneName() == LoadingScene::kSceneName);
        CHECK(LoadingScene::TargetSceneNumber() == c.target);
        CHECK_FALSE(GameManager::gamePaused);
        CHECK(Time::timeScale() == 1);
    }
}

TEST_CASE(
    "a photo taken during the finish brings no exit button back, and the finish leaves for the activity "
    "selection") {
    DressUpFixture f;
    f.Live();
    for (int c : {0, 1, 2, 3})
        f.OpenThroughButton(c);
    REQUIRE(f.Until([&] { return f.Interactable("TickButton"); }, 2));
    f.TapOn(f.Object("TickButton"));
    f.Seconds(0.8f);
    REQUIRE(f.Interactable("CameraButton"));
    f.Tap("CameraButton");
    f.Seconds(1);
    CHECK_FALSE(f.Shown("ReplayButton"));
    CHECK_FALSE(f.Shown("HomeButton"));
    CHECK_FALSE(f.Shown("TickButton"));
    CHECK(f.Shown("SettingButton"));
    f.Seconds(4.5f);
    CHECK(f.LeavesWithin(1));
    CHECK(LoadingScene::TargetSceneNumber() == 1);
}

TEST_CASE("the print shows for a moment and then leaves the view; its file stays") {
    DressUpFixture f;
    f.Live();
    f.Get<CameraScript>("PhotoCamera")->format = CameraScript::Format::PPM; // no image encoder here
    f.OpenThroughButton(0);
    f.Tap("CameraButton");
    f.Seconds(0.7f);
    GameObject* frame = f.Object("PhotoFrame");
    CHECK(frame->activeInHierarchy());
    CHECK(frame->transform()->localScale().x == doctest::Approx(0.65f));
    f.Seconds(4);
    CHECK_FALSE(frame->activeInHierarchy());
    CHECK_FALSE(Drawn(frame));
    CHECK(std::filesystem::exists(f.data / "photos" / "screen_960x540_0.ppm"));
    CHECK(f.Shown("CategoryList"));
}

TEST_CASE(
    "eye shadow lies on her lids: over her eyes, under her lash line, and over the lid when she blinks") {
    DressUpFixture f;
    DressUpScript* s = f.Live();
    f.OpenThroughButton(10);
    f.TapOn(s->dressUpContent.at(2).Get());
    f.Frame();
    auto* shade = s->eye_shade->GetComponent<SpriteRenderer>();
    auto* eyes = f.Get<SpriteRenderer>("Eyes");
    auto* lashes = f.Get<SpriteRenderer>("Lashes");
    auto* lid = f.Get<SpriteRenderer>("Blink");
    REQUIRE(f.Until([&] { return !lid->enabled(); }, 1));
    CHECK(Place(eyes) < Place(shade));
    CHECK(Place(shade) < Place(lashes));
    REQUIRE(f.Until([&] { return lid->enabled(); }, 6)); // she blinks every few seconds
    CHECK(Place(shade) > Place(lid));
}

TEST_CASE("the item she wears keeps its own colours and wears a ring; the open category's button wears one") {
    DressUpFixture f;
    DressUpScript* s = f.Live();
    f.OpenThroughButton(3);
    GameObject* chosen = s->dressUpContent.at(2).Get();
    f.TapOn(chosen);
    f.Frame();
    auto* button = chosen->GetComponent<Selectable>();
    CHECK_FALSE(button->interactable);
    CHECK(button->CurrentTint() == Color::white());
    GameObject* ring = chosen->transform()
                           ->parent()
                           ->GetChild(chosen->transform()->parent()->childCount() - 1)
                           ->gameObject();
    CHECK(ring->name == "ChosenRing");
    CHECK(ring->activeInHierarchy());
    CHECK(DressUpFixture::RectOf(ring).center().x ==
          doctest::Approx(DressUpFixture::RectOf(chosen).center().x));
    for (int c = 0; c < 12; ++c) {
        CAPTURE(c);
        GameObject* openRing = nullptr;
        for (Transform* part : f.CategoryButton(c)->transform()->Children())
            if (part->gameObject()->name == "OpenRing") openRing = part->gameObject();
        REQUIRE(openRing);
        CHECK(openRing->activeInHierarchy() == (c == 3));
    }
    // A locked item shows its own colours under its video badge.
    f.OpenThroughButton(0);
    CHECK(s->dressUpContent.at(5)->GetComponent<Image>()->color == Color::white());
}

TEST_CASE("once the finish starts its way out the settings button is gone, so no pause is carried into the "
          "next scene") {
    DressUpFixture f;
    f.Live();
    for (int c : {0, 1, 2, 3})
        f.OpenThroughButton(c);
    REQUIRE(f.Until([&] { return f.Interactable("TickButton"); }, 2));
    f.TapOn(f.Object("TickButton"));
    f.Seconds(5.9f); // the celebration, the moment after it, and into the fade
    REQUIRE(f.e.ActiveSceneName() == LoadingScene::SceneName(kDressUp));
    if (f.Shown("SettingButton")) f.Tap("SettingButton"); // a finger on it as the screen darkens
    REQUIRE(f.LeavesWithin(2));
    CHECK_FALSE(GameManager::gamePaused);
    CHECK(Time::timeScale() == 1);
}
