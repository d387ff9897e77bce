/*
 * Follows a rewarded video from the pressed video button through the question, the ad and the
 * reward or failure, and checks what is unlocked, stored, hidden and paused at each step. It uses
 * two settings: the girl selection screen with its one locked decoration, and a small shop scene
 * built here that has several items and a shared unlock. The tests play the ad service's part by
 * emitting the events of the last rewarded ad themselves. Stored unlocks must be in place before a
 * scene opens, because its start decides what is locked.
 */
#include <doctest/doctest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../selection/SelectionFixture.h"
#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "engine/settings/SettingsFileFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/SceneKit.h"
#include "game/menus/rewarded/RewardedPopUps.h"
#include "game/menus/rewarded/RewardedVideoScript.h"
#include "game/menus/selection/GirlSelectionScript1.h"

using namespace seltest;

namespace {
constexpr int kActivitySelection = 1;
// Differs from white in three channels, so both an item and its video button visibly change when
// an unlock whitens them.
const Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

// Compares exactly, so a colour that is only nearly white, or not fully opaque, does not count as
// unlocked.
bool IsWhite(const Color& c) {
    return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1;
}

// An item list as the activities have it: each item's first child is its video button. Items 0
// and 1 share one unlock; "Extra" and "Hidden" stand for the scene's other buttons.
void BuildItemShop(Scene& scene) {
    Transform* ui = kit::UICanvas(scene)->transform();
    auto* rewarded = scene.CreateGameObject("RewardedVideo")->AddComponent<RewardedVideoScript>();
    auto* lock = scene.CreateGameObject("EnableDisableItems")->AddComponent<EnableDisableItems>();
    // The key is both the video button's name and the setting that stores its unlock, so the
    // repeated first key ties items 0 and 1 together.
    const char* keys[] = {"VideoAdButton1", "VideoAdButton1", "VideoAdButton2", "VideoAdButton3"};
    for (int i = 0; i < 4; ++i) {
        // Places the items at x = -600, -200, 200 and 600; at 300 wide they leave gaps of 100, so
        // a tap meets one item only.
        Button* item =
            kit::UIButton("Item" + std::to_string(i), ui, "", {-600 + 400.f * float(i), 0}, {300, 300}, {});
        item->GetComponent<Image>()->color = kLockedTint;
        // The item starts locked: not interactable, and with its animator off below. An unlock has
        // to switch on both.
        item->interactable = false;
        auto* anim = item->gameObject()->AddComponent<Animator>();
        anim->AddState("Idle", AnimationClips::Pulse());
        anim->SetEnabled(false);
        // As large as the item and centred on it, so a tap aimed at the item lands on its video
        // button.
        Button* video = BuildVideoAdButton(keys[i], item->transform(), rewarded, {0, 0}, {300, 300});
        video->GetComponent<Image>()->color = kLockedTint;
        // Video buttons go in first, in item order, and the scene's other buttons follow them in
        // the same list.
        lock->buttons.push_back(video->gameObject());
    }
    lock->buttons.push_back(kit::UIButton("Extra", ui, "", {0, 400}, {100, 100}, {})->gameObject());
    GameObject* hidden = kit::UIButton("Hidden", ui, "", {200, 400}, {100, 100}, {})->gameObject();
    // Hidden before any question opens, so a "no" that simply showed the whole list would be
    // caught.
    hidden->SetActive(false);
    lock->buttons.push_back(hidden);
    BuildRewardedPopUps(ui, rewarded);
}

struct RewardFixture : SelectionFixture {
    explicit RewardFixture(bool online = true) : SelectionFixture(online) {
        // Registered by name so that OpenShop can load it; every load builds the shop afresh in
        // its locked state.
        e.RegisterScene("ItemShop", BuildItemShop);
    }
    void OpenShop() {
        REQUIRE(e.LoadSceneNow("ItemShop"));
        Frame();
    }
    // The video button under an item of the shop.
    GameObject* Video(int item) {
        // Goes through the item because items 0 and 1 have video buttons of the same name, which a
        // lookup by name could not tell apart.
        return Object("Item" + std::to_string(item))->transform()->GetChild(0)->gameObject();
    }
    // Button, animator and video button must agree, and the checks inside test that on every call.
    // Don't call it while the question is open: the video button is hidden then, although the item
    // is still locked.
    bool CupcakeLocked() {
        bool buttonOff = !Get<Button>("Activity6")->enabled();
        CHECK(buttonOff == !Get<Animator>("Activity6")->enabled());
        CHECK(buttonOff == Shown("VideoAdButton0"));
        return buttonOff;
    }
    // Holds after every way out of the question: game running, time at normal speed and all three
    // pop-ups gone.
    void CheckResumed() {
        CHECK_FALSE(GameManager::gamePaused);
        CHECK(Time::timeScale() == 1);
        CHECK_FALSE(Shown("VideoAdPopUp"));
        CHECK_FALSE(Shown("NoInternetPopUp"));
        CHECK_FALSE(Shown("RewardedVideoNotAvailablePopUp"));
    }
};

std::string TempSettingsFile(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / "petal-rewarded-test";
    std::filesystem::create_directories(dir);
    auto file = dir / name;
    // A file left by an earlier run would bring its unlocks along, so each test starts without
    // one.
    std::filesystem::remove(file);
    return file.string();
}
} // namespace

TEST_CASE("a watched video unlocks the cupcake decoration for good, also after a restart") {
    const std::string settings = TempSettingsFile("unlock.cfg");
    {
        RewardFixture f;
        // Opened before the scene, so the unlock earned below is written to this file and the
        // second fixture can read it.
        StoredSettings::Open(settings);
        f.Open(kActivitySelection);
        CHECK(f.CupcakeLocked());

        f.Tap("VideoAdButton0");
        CHECK(f.Shown("VideoAdPopUp"));
        CHECK(GameManager::gamePaused);
        CHECK(Time::timeScale() == 0);
        CHECK_FALSE(f.Shown("VideoAdButton0"));
        CHECK_FALSE(f.Shown("SettingButton"));
        // The screen ignores its choices while the question is up, by touch or otherwise.
        f.Tap("Activity2");
        // Calls the handler directly, which shows that the script itself refuses while paused and
        // does not rely on covered buttons.
        f.Get<GirlSelectionScript1>("ActivitySelection")->ButtonPressed(3);
        CHECK(f.EffectsPlayed() == 0);
        CHECK(GameManager::girlSelected == 0);

        f.Tap("VideoYesButton");
        // Time runs again as soon as the video is requested, while the question stays up until the
        // reward or a "no".
        CHECK(Time::timeScale() == 1);
        CHECK(f.ads.lastRewarded->shows == 1);
        CHECK(f.log.Contains("Rewarded Video Shown"));
        CHECK(f.Reports("RewardedAdShown", " Rewarded Ad Shown") == 1);
        CHECK(f.Shown("VideoAdPopUp")); // it stays up while the video plays
        // Checks the button alone, since the video button is still hidden and CupcakeLocked would
        // report a mismatch.
        CHECK_FALSE(f.Get<Button>("Activity6")->enabled());

        // Plays the ad service's part: this event, not the showing of the video, grants the
        // unlock.
        f.ads.lastRewarded->onUserEarnedReward.Emit();
        CHECK(f.log.Contains("Rewarded Video Successfull"));
        CHECK(f.Reports("RewardGiven", " Rewarded Given") == 1);
        CHECK(StoredSettings::GetInt("VideoAdButton0") == 1);
        CHECK_FALSE(f.CupcakeLocked());
        CHECK(f.Shown("SettingButton"));
        f.CheckResumed();
        StoredSettings::Close();
    }
    RewardFixture again;
    // Before the file is opened the new fixture knows nothing of the unlock, so the result below
    // can only come from the file.
    CHECK_FALSE(StoredSettings::HasKey("VideoAdButton0"));
    StoredSettings::Open(settings);
    again.Open(kActivitySelection);
    CHECK_FALSE(again.CupcakeLocked());
    again.Tap("Activity6");
    CHECK(GameManager::girlSelected == 6);
}

TEST_CASE("only a stored 1 unlocks; any other value is locked and harmless") {
    struct Case {
        bool stored;
        int value;
        bool unlocked;
    };
    // A missing key and a stored 0 are separate cases with the same outcome: locked. Even 2 and -1
    // are not taken as "true".
    for (Case c : {Case{false, 0, false}, Case{true, 0, false}, Case{true, 2, false}, Case{true, -1, false},
                   Case{true, 1, true}}) {
        CAPTURE(c.value);
        RewardFixture f;
        if (c.stored) StoredSettings::SetInt("VideoAdButton0", c.value);
        f.Open(kActivitySelection);
        CHECK(f.CupcakeLocked() == !c.unlocked);
        CHECK(StoredSettings::GetInt("VideoAdButton0", 0) == (c.stored ? c.value : 0)); // start never writes
    }
}

TEST_CASE("a damaged settings file costs only its damaged entries, never the game") {
    std::string good = SettingsFileFormat::FormatLine("VideoAdButton0", 1);
    std::string tampered = good;
    // The value starts right after the first tab, so this turns the stored 1 into 7 and leaves the
    // checksum as it was.
    tampered[good.find('\t') + 1] = '7'; // the value no longer matches its checksum
    struct Case {
        const char* what;
        std::string text;
        bool unlocked;
    };
    // The first case puts the intact line between two broken ones and must still unlock. The other
    // two spoil the unlock's own line, by its value or by dropping its last three characters, and
    // must fall back to locked.
    const Case cases[] = {
        {"a damaged neighbour", "Consent\x01Set\t1\tzz\n" + good + "\n\xff\xfe\n", true},
        {"the unlock itself damaged", tampered + "\n", false},
        {"cut off mid-line", good.substr(0, good.size() - 3), false},
    };
    for (const Case& c : cases) {
        CAPTURE(c.what);
        const std::string path = TempSettingsFile("damaged.cfg");
        {
            // Binary mode writes the bytes exactly as given, without newline translation. The
            // inner scope closes the file before the settings open it.
            std::ofstream out(path, std::ios::binary);
            out << c.text;
        }
        RewardFixture f;
        StoredSettings::Open(path);
        f.Open(kActivitySelection);
        CHECK(f.CupcakeLocked() == !c.unlocked);
        // Taps a choice that should work in either state, which proves that the screen is still
        // usable after reading a damaged file.
        f.Tap(c.unlocked ? "Activity6" : "Activity2");
        CHECK(GameManager::girlSelected == (c.unlocked ? 6 : 2));
        // Lets go of the file before the next round deletes and rewrites it.
        StoredSettings::Close();
    }
}

TEST_CASE("no restores exactly the buttons that were visible, and the pressed video button") {
    RewardFixture f;
    // Unlocked in advance, so video button 3 is already off when the question opens and must not
    // be brought back by "no".
    StoredSettings::SetInt("VideoAdButton3", 1);
    f.OpenShop();
    REQUIRE_FALSE(f.Video(3)->activeSelf());
    // Lands on item 2's video button, which covers the item.
    f.Tap("Item2");
    CHECK(f.Shown("VideoAdPopUp"));
    CHECK(GameManager::gamePaused);
    for (int i = 0; i < 4; ++i)
        CHECK_FALSE(f.Video(i)->activeSelf());
    CHECK_FALSE(f.Shown("Extra"));

    f.Tap("VideoNoButton");
    f.CheckResumed();
    // Only the last is false: button 3 was off before the question. Button 2, the one pressed,
    // returns with the others.
    const bool expected[] = {true, true, true, false};
    for (int i = 0; i < 4; ++i)
        CHECK(f.Video(i)->activeSelf() == expected[i]);
    CHECK(f.Shown("Extra"));
    CHECK_FALSE(f.Object("Hidden")->activeSelf());
    CHECK(f.ads.lastRewarded->shows == 0);
    // Refusing stores nothing at all, not even a 0.
    CHECK_FALSE(StoredSettings::HasKey("VideoAdButton2"));
}

TEST_CASE("in item lists: two video buttons with one name unlock together; a later start only whitens") {
    RewardFixture f;
    f.OpenShop();
    f.Tap("Item1"); // the second button of the shared name
    f.Tap("VideoYesButton");
    f.ads.lastRewarded->onUserEarnedReward.Emit();
    f.CheckResumed();
    CHECK(StoredSettings::GetInt("VideoAdButton1") == 1);
    // Only item 1's button was pressed, yet item 0 must be unlocked in full as well, because both
    // share the stored key.
    for (int i : {0, 1}) {
        CAPTURE(i);
        GameObject* item = f.Object("Item" + std::to_string(i));
        CHECK_FALSE(f.Video(i)->activeSelf());
        CHECK(IsWhite(item->GetComponent<Image>()->color));
        CHECK(item->GetComponent<Button>()->interactable);
        CHECK(item->GetComponent<Animator>()->enabled());
    }
    for (int i : {2, 3})
        CHECK(f.Video(i)->activeSelf());
    // Item 2 has another key and keeps its locked state and tint.
    CHECK_FALSE(f.Get<Button>("Item2")->interactable);
    CHECK_FALSE(IsWhite(f.Get<Image>("Item2")->color));
    CHECK(f.Shown("Extra"));

    // Builds the shop again from its locked state, with the unlock now read from the settings
    // instead of granted live.
    f.OpenShop();
    for (int i : {0, 1}) {
        CAPTURE(i);
        GameObject* item = f.Object("Item" + std::to_string(i));
        CHECK_FALSE(f.Video(i)->activeSelf());
        CHECK(IsWhite(item->GetComponent<Image>()->color));
        CHECK(IsWhite(f.Video(i)->GetComponent<Image>()->color)); // the item's first child
        // Unlike the live reward, the start hides the video button and whitens the images but
        // leaves the item's button and animator as the scene built them.
        CHECK_FALSE(item->GetComponent<Button>()->interactable);
        CHECK_FALSE(item->GetComponent<Animator>()->enabled());
    }
    CHECK(f.Video(2)->activeSelf());
}

TEST_CASE("offline, or with no video to show, a pop-up explains and its OK gives the video button back") {
    struct Case {
        const char* what;
        bool online;
        bool loaded;
        bool failsToShow;
        const char* popUp;
        const char* ok;
    };
    // "Not loaded" and "fails to show" end in the same pop-up but differ in the show count: a
    // video that is not loaded is never shown, while a failing one counts as shown once.
    const Case cases[] = {
        {"offline", false, true, false, "NoInternetPopUp", "NoInternetOkButton"},
        {"not loaded", true, false, false, "RewardedVideoNotAvailablePopUp", "NotAvailableOkButton"},
        {"fails to show", true, true, true, "RewardedVideoNotAvailablePopUp", "NotAvailableOkButton"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.what);
        RewardFixture f(c.online);
        // Set before the button is pressed, since the answer to "yes" depends on whether a video
        // is ready.
        f.ads.lastRewarded->loaded = c.loaded;
        f.Open(kActivitySelection);
        f.Tap("VideoAdButton0");
        f.Tap("VideoYesButton");
        CHECK(f.ads.lastRewarded->shows == (c.online && c.loaded ? 1 : 0));
        // The ad service replaces a video that failed to show, so nothing reads it after this.
        if (c.failsToShow) f.ads.lastRewarded->onAdFailedToShow.Emit("no fill");
        CHECK_FALSE(f.Shown("VideoAdPopUp"));
        CHECK(f.Shown(c.popUp));
        CHECK(GameManager::gamePaused);
        // Reported whenever the player is online, even with no video loaded, so an online failure
        // records both this and the failed report. Offline records neither.
        CHECK(f.Reports("RewardedAdShown", " Rewarded Ad Shown") == (c.online ? 1 : 0));
        CHECK(f.Reports("RewardedAdFailed", " Rewarded Ad Failed") == (c.online ? 1 : 0));
        CHECK(f.log.Contains("Rewarded Video Failed") == c.online);

        f.Tap(c.ok);
        f.CheckResumed();
        CHECK(f.Shown("VideoAdButton0"));
        // Can be asked again here, because OK has brought the video button back.
        CHECK(f.CupcakeLocked());
        CHECK_FALSE(StoredSettings::HasKey("VideoAdButton0"));
    }
}

TEST_CASE("a video closed before the reward leaves the question up; no then resumes") {
    RewardFixture f;
    f.Open(kActivitySelection);
    f.Tap("VideoAdButton0");
    f.Tap("VideoYesButton");
    // Closing alone is neither reward nor failure, so the game stays paused until the player
    // answers again.
    f.ads.lastRewarded->onAdClosed.Emit();
    CHECK(f.Shown("VideoAdPopUp"));
    CHECK(GameManager::gamePaused);
    f.Tap("VideoNoButton");
    f.CheckResumed();
    CHECK(f.CupcakeLocked());
}

TEST_CASE("a bad index, a reward nobody asked for and a reward after the scene is gone change nothing") {
    RewardFixture f;
    f.Open(kActivitySelection);
    auto* rewarded = f.Get<RewardedVideoScript>("RewardedVideo");
    // This screen has a single video button, so 3 and -1 both lie outside the list; neither may
    // open the question or pause the game.
    rewarded->VideoAdButtonPressed(3);
    rewarded->VideoAdButtonPressed(-1);
    CHECK(f.log.Contains(LogLevel::Warning, "no video button 3"));
    // No question was answered before these two calls, so neither outcome may unlock anything or
    // open a pop-up.
    rewarded->RewardSuccessfull();
    rewarded->RewardFailed();
    CHECK(f.log.Contains(LogLevel::Warning, "a reward arrived with no video asked for"));
    f.CheckResumed();
    CHECK(f.CupcakeLocked());
    CHECK_FALSE(StoredSettings::HasKey("VideoAdButton0"));

    f.Tap("VideoAdButton0");
    f.Tap("VideoYesButton");
    // The ad outlives the scene that asked for it, so its late reward must find no listener that
    // still stores an unlock.
    f.Open(5); // the scene changes while the video plays
    f.ads.lastRewarded->onUserEarnedReward.Emit();
    CHECK_FALSE(StoredSettings::HasKey("VideoAdButton0"));
}
