/*
 * Runs the dress-up scene in a test fixture and checks the state it reaches after a given stretch
 * of simulated time. A typical test brings the scene up with Live(), then either taps a button by
 * name or calls the script's press handler directly, steps frames, and reads back object
 * visibility, positions, fill amounts and the script's own records. Time is part of what is
 * tested: many checks fall in the middle of a slide, a draw-in or a fade, so the waits are tied to
 * those durations. Stored settings have to be written before Live() for the scene to start from
 * them.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DressUpFixture.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/ScreenFader.h"
#include "game/dressup/GarmentFill.h"

using namespace dresstest;

namespace {
// Reads how far a garment has drawn itself in, from 0 to 1. REQUIRE ends the test when the object
// carries no GarmentFill, so the null pointer is not followed.
float Fill(DressUpFixture& f, const std::string& name) {
    GarmentFill* g = Garment(f.Object(name));
    REQUIRE(g);
    return g->fillAmount();
}
// Height relative to the parent. The tests compare it with a value taken while the panel is away:
// the open item list sits 254 above that.
float LocalY(DressUpFixture& f, const std::string& name) {
    return f.Object(name)->transform()->localPosition().y;
}
} // namespace

// Uses Open() instead of Live(), because the intro that the other tests start behind is the
// subject here.
TEST_CASE("the intro freezes game time, and the category list goes live only at the end of its intro") {
    DressUpFixture f;
    f.Open(kDressUp);
    f.Seconds(0.7f);
    CHECK(Time::timeScale() == 1); // the scene fades in first
    f.Seconds(0.7f);
    CHECK(Time::timeScale() == 0);
    CHECK(ScreenFader::instance->alpha() == 0);
    CHECK(f.Shown("IntroPopUp"));
    CHECK_FALSE(f.Shown("SettingButton")); // the lock is taken while the pop-up is up
    DressUpScript* s = f.Script();
    // Taken while time is frozen. Two more seconds of frames must leave the list at this x, and
    // the finished slide must end 320 to the right of it.
    const float x0 = f.Object("CategoryList")->transform()->localPosition().x;
    f.Seconds(2);
    CHECK(f.Object("CategoryList")->transform()->localPosition().x == doctest::Approx(x0));

    f.Tap("PopUpOkButton");
    CHECK(Time::timeScale() == 1);
    f.Seconds(0.8f);
    CHECK_FALSE(f.Shown("IntroPopUp"));
    CHECK(f.Shown("SettingButton"));
    // At 0.8 s after the OK press the pop-up has gone but the list is still on its way, so the
    // script has no category buttons recorded yet. They are there at 1.4 s.
    CHECK(s->content.empty());
    CHECK_FALSE(f.Interactable("Category0"));
    f.Seconds(0.6f);
    CHECK(f.Object("CategoryList")->transform()->localPosition().x == doctest::Approx(x0 + 320));
    REQUIRE(s->content.size() == 12);
    // One record per category, starting from false and 0. A previous index of 0 therefore also
    // stands for a category in which nothing has been chosen yet.
    CHECK(s->contentScrolled == std::vector<bool>(12, false));
    CHECK(s->previousIndex == std::vector<int>(12, 0));
    CHECK(f.Interactable("Category0"));
    CHECK(f.Animated("Category0"));
    CHECK(f.Get<Scrollbar>("CategoryScrollbar")->value() == doctest::Approx(1));
    CHECK(f.Shown("CategoryArrowUp"));
    CHECK(f.Shown("CategoryArrowDown"));
}

TEST_CASE("category switches: first slide-in only, the dress panel's intro once, arrows per opening") {
    DressUpFixture f;
    DressUpScript* s = f.Live();
    // The resting height with no panel open. Tracking the minimum over every frame catches a
    // slide-out that the end position alone would hide, since the list would be back up by then.
    const float y0 = LocalY(f, "ItemList");
    float lowest = y0;
    s->ContentPressed(0);
    for (int i = 0; i < 120; ++i) { // camera, slide-in, zoom: 1.5 s, then the item intro starts
        f.Frame();
        lowest = std::min(lowest, LocalY(f, "ItemList"));
    }
    CHECK(lowest >= y0 - 0.01f);
    CHECK(LocalY(f, "ItemList") == doctest::Approx(y0 + 254));
    CHECK_FALSE(f.Shown("ItemArrowRight"));
    // The panel has arrived, but its items refuse presses until the intro has run; 1.6 s later
    // both the items and the arrow are there.
    CHECK_FALSE(dynamic_cast<Selectable*>(f.OpenItem(0)->GetComponent<Selectable>())->interactable);
    f.Seconds(1.6f);
    CHECK(f.Shown("ItemArrowRight"));
    CHECK(f.OpenItem(0)->GetComponent<Selectable>()->interactable);
    CHECK_FALSE(f.Interactable("Category0")); // the open category cannot be pressed again
    CHECK(f.Interactable("Category1"));
    CHECK(s->openCategory() == 0);

    // Not tagged "dress": no intro, and its arrows stay hidden on the first opening.
    s->ContentPressed(1);
    f.Frame(45);
    CHECK(LocalY(f, "ItemList") < y0 + 254 - 1); // slides out before the new panel comes in
    f.Seconds(2.2f);
    CHECK(LocalY(f, "ItemList") == doctest::Approx(y0 + 254));
    CHECK_FALSE(f.Shown("ItemArrowRight"));
    CHECK(f.OpenItem(0)->GetComponent<Selectable>()->interactable);

    // Opened before: buttons at once, arrows shown, no intro.
    s->ContentPressed(0);
    f.Seconds(2.1f);
    CHECK(s->openCategory() == 0);
    CHECK(f.Shown("ItemArrowRight"));
    CHECK(f.OpenItem(1)->GetComponent<Selectable>()->interactable);
}

TEST_CASE("scroll arrows: exactly 0.02 counts as the first end, exactly 0.99 as the second") {
    struct Case {
        float value;
        bool firstAnimated, secondAnimated;
    };
    const Case cases[] = {{0.02f, true, false}, {0.99f, false, true}, {0.5f, true, true}, {0.f, true, false}};
    DressUpFixture f;
    DressUpScript* s = f.Live();
    for (const Case& c : cases) {
        CAPTURE(c.value);
        // Sets the value without a notification and then calls the handler by hand, so the arrows
        // are judged on exactly this value.
        f.Get<Scrollbar>("CategoryScrollbar")->SetValueWithoutNotify(c.value);
        s->OnScrollValueChanged();
        CHECK(f.Animated("CategoryArrowUp") == c.firstAnimated);
        CHECK(f.Animated("CategoryArrowDown") == c.secondAnimated);
    }
}

// What comes off depends on how far it has drawn in: a finished garment is hidden by its rival,
// one still drawing in stays on. The waits between presses decide which of the two happens.
TEST_CASE("garments: dresses and skirts exclude each other once fully drawn, shirts take nothing off") {
    DressUpFixture f;
    DressUpScript* s = f.Live();
    f.OpenCategory(1);
    s->ShirtButtonPressed(0);
    CHECK(f.Shown("Shirt0"));
    CHECK(f.Shown("DefaultDress")); // a shirt never hides the default outfit

    f.OpenCategory(0);
    s->DressButtonPressed(1);
    CHECK_FALSE(f.Shown("DefaultDress"));
    CHECK_FALSE(f.Shown("Shirt0")); // fully drawn, so the dress takes it off
    f.Seconds(0.5f);
    // Drawing in takes about a second: at 0.5 s the dress is partly there, and at 1.2 s it is
    // complete.
    CHECK(Fill(f, "Dress1") > 0.2f);
    CHECK(Fill(f, "Dress1") < 1);
    f.Seconds(0.7f);
    CHECK(Fill(f, "Dress1") == doctest::Approx(1));
    CHECK(f.OpenItem(1)->GetComponent<Selectable>()->interactable); // the dress button stays pressable

    s->DressButtonPressed(1); // the same dress again: it draws in anew
    f.Frame();
    CHECK(Fill(f, "Dress1") < 0.1f);
    // Lets the restarted dress finish, because the skirt pressed below takes off a fully drawn
    // dress.
    f.Seconds(1.2f);

    s->ShirtButtonPressed(0); // a shirt over the dress leaves it on
    CHECK(f.Shown("Dress1"));
    s->SkirtButtonPressed(1); // a fully drawn dress comes off for a skirt
    CHECK_FALSE(f.Shown("Dress1"));
    CHECK(f.Shown("Shirt0"));
    f.Seconds(0.3f);
    // Kept to compare after the next dress has finished: an unchanged value shows that the skirt's
    // drawing stopped and neither ran on nor started over.
    const float partly = Fill(f, "Skirt1");
    CHECK(partly > 0);
    CHECK(partly < 1);
    s->DressButtonPressed(2); // the skirt is still drawing in: it stays, frozen where it was
    CHECK(f.Shown("Skirt1"));
    f.Seconds(1.2f);
    CHECK(Fill(f, "Skirt1") == doctest::Approx(partly));
    CHECK(Fill(f, "Dress2") == doctest::Approx(1));
    // Both indices stay set, since the dress and the unfinished skirt are now on her together.
    CHECK(s->dressIndex == 2);
    CHECK(s->skirtIndex == 1);
}

TEST_CASE("simple items: the previous one comes off, defaults go with the first hair and shoes") {
    DressUpFixture f;
    DressUpScript* s = f.Live();
    f.OpenCategory(3);
    // The hair record starts at 0, so here the previous item and the new one are the same. Taking
    // off the previous item must not hide the one just put on.
    s->HairButtonPressed(0); // item 0 first: it stays on
    CHECK(f.Shown("Hair0"));
    CHECK_FALSE(f.Shown("DefaultHair"));
    s->HairButtonPressed(2);
    CHECK_FALSE(f.Shown("Hair0"));
    CHECK(f.Shown("Hair2"));
    CHECK(s->previousIndex[3] == 2);
    CHECK(f.OpenItem(0)->GetComponent<Selectable>()->interactable);
    // The worn hair cannot be pressed again, unlike a dress, whose button stays pressable so that
    // it can draw in anew.
    CHECK_FALSE(f.OpenItem(2)->GetComponent<Selectable>()->interactable);

    f.OpenCategory(4);
    s->ShoesButtonPressed(3);
    CHECK_FALSE(f.Shown("DefaultShoes"));
    CHECK(f.Shown("Shoes3"));

    f.OpenCategory(7);
    s->EyeButtonPressed(4);
    GameObject* lensSprite = f.Object("LensSprite");
    CHECK(lensSprite->activeInHierarchy());
    CHECK(lensSprite->transform()->localScale().x == doctest::Approx(0.7f));
    // Eye colours share one object whose sprite is swapped, so the sprite has to be checked as
    // well as the visibility.
    CHECK(lensSprite->GetComponent<SpriteRenderer>()->sprite == s->eyeSprite[4]);
    CHECK(f.Get<ParticleSystem>("completePS")->isPlaying());
}

TEST_CASE("backgrounds cycle through seven, and the background keeps its own category's records") {
    DressUpFixture f;
    DressUpScript* s = f.Live();
    s->BackgroundButtonPressed(); // before any category was opened
    CHECK(s->backgroundMode());
    CHECK(s->openCategory() == DressUpScript::kBackgroundCategory);
    CHECK_FALSE(f.Shown("DefaultBackground"));
    CHECK(f.Shown("Background0"));
    // With no category open, the press must not be booked under category 0. Its records stay
    // untouched and those of category 8 are set.
    CHECK(s->previousIndex[0] == 0);
    CHECK_FALSE(s->itemSelected[0]);
    CHECK(s->itemSelected[8]);
    CHECK(s->allContentSelected[8]);
    // Seven more presses make eight in all. With seven rooms the eighth wraps round to
    // Background0, and the count below proves that the other six are hidden.
    for (int n = 2; n <= 8; ++n)
        s->BackgroundButtonPressed();
    int shown = 0;
    for (int i = 0; i < 7; ++i)
        shown += f.Shown("Background" + std::to_string(i)) ? 1 : 0;
    CHECK(shown == 1);
    CHECK(f.Shown("Background0")); // the eighth application
    f.Seconds(1.1f);
    CHECK(Camera::main()->orthographicSize == doctest::Approx(7.5f));
    CHECK(f.Object("Girl")->transform()->position().x == doctest::Approx(0.78f));

    // Leaving background mode slides the item list in without sliding it out first.
    const float y0 = LocalY(f, "ItemList");
    float lowest = y0;
    s->ContentPressed(2);
    for (int i = 0; i < 200; ++i) {
        f.Frame();
        lowest = std::min(lowest, LocalY(f, "ItemList"));
    }
    CHECK_FALSE(s->backgroundMode());
    CHECK(lowest >= y0 - 0.01f);
    CHECK(LocalY(f, "ItemList") == doctest::Approx(y0 + 254));

    // From an open panel the list slides out first and category 8 becomes the open one.
    s->BackgroundButtonPressed();
    f.Seconds(0.6f);
    CHECK(LocalY(f, "ItemList") == doctest::Approx(y0));
    CHECK(s->openCategory() == DressUpScript::kBackgroundCategory);
    CHECK(f.Interactable("Category2"));
    // The index names the room that comes next: the ninth press showed Background1, which leaves
    // 2.
    CHECK(s->bgIndex == 2);
}

TEST_CASE("the tick grows at the fourth visited category, counting each category once") {
    DressUpFixture f;
    DressUpScript* s = f.Live();
    Transform* tick = f.Object("TickButton")->transform();
    // Four openings but three different categories, so the count stops at 3 and the tick stays
    // away.
    for (int c : {0, 1, 0, 2}) {
        f.OpenCategory(c);
        CHECK_FALSE(f.Shown("TickButton")); // not even at scale 0: it is not there yet
    }
    CHECK(s->contentCount == 3);
    CHECK_FALSE(f.Interactable("TickButton"));
    f.OpenCategory(3);
    CHECK(s->contentCount == 4);
    // The tolerance is wide on purpose. Approx scales epsilon by one plus the value, about 0.06 *
    // 1.7 = 0.1, so a pulse between roughly 0.6 and 0.8 passes.
    CHECK(tick->localScale().x == doctest::Approx(0.7f).epsilon(0.06)); // 0.7, then its pulse
    CHECK(f.Interactable("TickButton"));
    CHECK(f.Animated("TickButton"));
    // Shrunk by hand so that growing again at the fifth category can be seen.
    tick->SetLocalScale({0, 0, 1}); // every further visited category grows it again
    f.OpenCategory(4);
    CHECK(tick->localScale().x == doctest::Approx(0.7f).epsilon(0.06));

    // The celebration runs on game time: a time scale of 0 holds the way out. The exits shrink
    // away, so nothing else leaves the scene.
    f.Tap("TickButton");
    CHECK_FALSE(f.Interactable("TickButton"));
    CHECK_FALSE(f.Interactable("ReplayButton"));
    CHECK_FALSE(f.Interactable("HomeButton"));
    CHECK_FALSE(f.Interactable("Category5"));
    f.Seconds(0.6f);
    CHECK_FALSE(f.Shown("ReplayButton"));
    CHECK_FALSE(f.Shown("HomeButton"));
    CHECK_FALSE(f.Shown("TickButton"));
    Time::SetTimeScale(0);
    // Longer than the whole way out would take, so still being in the scene shows that it waits
    // for game time.
    f.Seconds(8);
    CHECK(f.e.ActiveSceneName() == LoadingScene::SceneName(kDressUp));
    Time::SetTimeScale(1);
    // With the 0.6 s before the freeze this makes 6.2 s of running time. The way out needs about
    // 6.6 s, so the scene change falls inside the 0.8 s allowed next.
    f.Seconds(5.6f); // 5 s to the delayed call, 0.8 s of game time, 0.8 s of fade
    CHECK(f.LeavesWithin(0.8f));
    CHECK(LoadingScene::TargetSceneNumber() == 1);
}

TEST_CASE("each exit button leaves for its own scene number, and only the first press counts") {
    struct Case {
        const char* button;
        int target;
    };
    for (const Case& c : {Case{"HomeButton", 0}, Case{"ReplayButton", 4}}) {
        CAPTURE(c.button);
        DressUpFixture f;
        f.Live();
        // Cleared first, so that finding it set afterwards can be put down to the exit press.
        GameManager::showAds = false;
        f.Tap(c.button);
        CHECK(GameManager::showAds); // online: leaving is worth an interstitial
        CHECK_FALSE(f.Interactable("HomeButton"));
        CHECK_FALSE(f.Interactable("ReplayButton"));
        // They shrink away rather than vanish.
        f.Seconds(0.25f);
        for (const char* exit : {"HomeButton", "ReplayButton"}) {
            CAPTURE(exit);
            CHECK(f.Shown(exit));
            const float scale = f.Object(exit)->transform()->localScale().x;
            CHECK(scale > 0.05f);
            CHECK(scale < 0.95f);
        }
        f.Seconds(0.4f);
        CHECK_FALSE(f.Shown("HomeButton"));
        CHECK_FALSE(f.Shown("ReplayButton"));
        f.Seconds(1.25f);
        CHECK(f.LeavesWithin(0.5f));
        CHECK(LoadingScene::TargetSceneNumber() == c.target);
    }
}

// Being pressable does not tell locked from unlocked: with nothing stored, or 0, the button is
// interactable too, and the running Animator marks the unlocked state. A stored 2 turns both off.
TEST_CASE("a locked item follows its stored unlock") {
    struct Case {
        int stored; // -1: nothing stored
        bool pressable, animated;
    };
    const Case cases[] = {{-1, true, false}, {0, true, false}, {1, true, true}, {2, false, false}};
    for (const Case& c : cases) {
        CAPTURE(c.stored);
        DressUpFixture f;
        // Skipped for -1, so that the missing key itself is tested; it must behave like a stored
        // 0.
        if (c.stored >= 0) StoredSettings::SetInt("DressUpItem0_5", c.stored);
        f.Live();
        f.OpenCategory(0);
        GameObject* gown = f.OpenItem(5);
        REQUIRE(gown->transform()->childCount() == 1);
        CHECK(gown->GetComponent<Selectable>()->interactable == c.pressable);
        CHECK(gown->GetComponent<Animator>()->enabled() == c.animated);
        // The neighbouring item has no lock and must stay pressable whatever is stored for the
        // gown.
        CHECK(f.OpenItem(4)->GetComponent<Selectable>()->interactable);
    }
}

TEST_CASE("a watched video unlocks a locked item in the open panel for good") {
    DressUpFixture f;
    f.Live();
    f.OpenCategory(0);
    f.Tap("DressUpItem0_5");
    CHECK(f.Shown("VideoAdPopUp"));
    CHECK_FALSE(f.Shown("SettingButton"));
    f.Tap("VideoYesButton");
    // Raises the reward event directly in place of playing a video; the frame after it lets the
    // unlock take effect.
    f.ads.lastRewarded->onUserEarnedReward.Emit();
    f.Frame();
    // The unlock is written to the settings, which is what makes it last beyond this panel.
    CHECK(StoredSettings::GetInt("DressUpItem0_5") == 1);
    CHECK_FALSE(f.Shown("DressUpItem0_5"));
    CHECK(f.Shown("SettingButton"));
    GameObject* gown = f.OpenItem(5);
    CHECK(gown->GetComponent<Selectable>()->interactable);
    CHECK(gown->GetComponent<Animator>()->enabled());
    CHECK(gown->GetComponent<Image>()->color == Color(1, 1, 1, 1));
    // The offer is gone, so the tap reaches the gown's own button. The dress counts as shown at
    // once, although it has only begun to draw in.
    f.Tap("Item5");
    CHECK(f.Shown("Dress5"));
}
