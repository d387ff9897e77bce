#include <doctest/doctest.h>

#include <random>
#include <string>
#include <vector>

#include "DressUpFixture.h"
#include "game/album/CameraScript.h"
#include "game/album/PhotoAlbum.h"

using namespace dresstest;

namespace {
int Errors(const LogCapture& log) {
    int n = 0;
    for (const auto& line : log.Lines())
        if (line.first == LogLevel::Error) {
            ++n;
            MESSAGE(line.second);
        }
    return n;
}

bool Pressable(GameObject* go) {
    auto* s = go && go->activeInHierarchy() ? go->GetComponent<Selectable>() : nullptr;
    return s && s->IsInteractable();
}

// The dress-up's rules that hold after every action.
void CheckInvariants(DressUpScript* s) {
    for (auto* list :
         {&s->dress, &s->shirts, &s->skirt, &s->hairs, &s->shoes, &s->purse, &s->hat, &s->background}) {
        int shown = 0;
        for (const auto& go : *list)
            shown += go->activeSelf();
        CHECK(shown <= 1);
    }
    // The open category cannot be pressed again; the rooms control can, for the next room.
    const int open = s->openCategory();
    if (open != DressUpScript::kBackgroundCategory && open < int(s->contentScrolled.size()) &&
        s->contentScrolled[std::size_t(open)])
        CHECK_FALSE(Pressable(s->content[std::size_t(open)].Get()));
}
} // namespace

TEST_CASE("twenty thousand random presses, drags and releases keep the dress-up consistent, every finish "
          "leaves for the activity selection, and a player can then finish it") {
    DressUpFixture f;
    // A visit from its start; photos are saved as PPM, as no image encoder is linked here.
    auto visit = [&] {
        DressUpScript* live = f.Live();
        f.Get<CameraScript>("PhotoCamera")->format = CameraScript::Format::PPM;
        return live;
    };
    DressUpScript* s = visit();
    std::mt19937 rng(20261225);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // Anywhere on screen, though seldom on the exits of the top-left corner, so a visit lasts.
    auto anywhere = [&] {
        Vector2 at{float(pick(1920)), float(pick(1080))};
        for (int roll = 0; roll < 3 && at.x < 320 && at.y > 1080 - 160; ++roll)
            at = {float(pick(1920)), float(pick(1080))};
        return at;
    };
    // The exit the game took: -1 none yet, else the scene number it must leave for.
    int expected = -1;
    int visits = 1, finishes = 0, exits = 0, photos = 0, rooms = 0, albums = 0;
    auto tapIfLive = [&](GameObject* go) {
        const bool live = Pressable(go);
        f.TapOn(go);
        return live;
    };
    for (int action = 0; action < 20000; ++action) {
        CAPTURE(action);
        if (f.e.ActiveSceneName() == LoadingScene::kSceneName) {
            // The visit is over: it left for the scene of the exit that was taken.
            REQUIRE(expected >= 0);
            CHECK(LoadingScene::TargetSceneNumber() == expected);
            expected = -1;
            s = visit();
            ++visits;
            continue;
        }
        const int kind = pick(100);
        if (f.Shown("VideoAdPopUp")) {
            if (pick(4) == 0) {
                f.TapOn(f.Object("VideoYesButton"));
                if (f.ads.lastRewarded) f.ads.lastRewarded->onUserEarnedReward.Emit();
            } else {
                f.TapOn(f.Object("VideoNoButton"));
            }
            f.Frame();
        } else if (f.Shown("RewardedVideoNotAvailablePopUp")) {
            f.TapOn(f.Object("NotAvailableOkButton"));
        } else if (f.Shown("NoInternetPopUp")) {
            f.TapOn(f.Object("NoInternetOkButton"));
        } else if (PhotoAlbum::IsOpen()) {
            // A press on the print opened the album: a child looks around in it, now and then
            // deletes a photo, and goes back to her dress-up.
            const char* names[] = {"AlbumBack",   "AlbumBack",   "AlbumNext",     "AlbumPrevious",
                                   "AlbumPhoto0", "AlbumDelete", "AlbumDeleteNo", "AlbumDeleteYes"};
            if (GameObject* go = GameObject::Find(names[pick(8)])) f.TapOn(go);
            f.Frame(1 + pick(20));
            albums += 1;
        } else if (GameManager::gamePaused) {
            // The settings panel: its switches, then its cross (its home would end the visit).
            const char* names[] = {"CrossButton", "SoundButton", "MusicButton", "VibrateButton"};
            if (const char* name = names[pick(4)]; f.Shown(name)) f.TapOn(f.Object(name));
            f.Frame();
        } else if (kind < 22) {
            GameObject* chip = s->content[std::size_t(pick(int(s->content.size())))].Get();
            rooms += chip == s->content[DressUpScript::kBackgroundCategory].Get() && Pressable(chip);
            f.TapOn(chip);
        } else if (kind < 45 && !s->dressUpContent.empty()) {
            f.TapOn(s->dressUpContent[std::size_t(pick(int(s->dressUpContent.size())))].Get());
        } else if (kind < 49) {
            if (f.Shown("TickButton") && tapIfLive(f.Object("TickButton")) && expected < 0)
                CHECK(s->leavingFor() == 1);
        } else if (kind < 51) {
            if (f.Shown("CameraButton")) photos += tapIfLive(f.Object("CameraButton"));
        } else if (kind < 52) {
            if (f.Shown("SettingButton")) f.TapOn(f.Object("SettingButton"));
        } else if (kind < 53) {
            if (pick(10) != 0) continue; // now and then an exit, so most visits run long
            const bool home = pick(2) == 0;
            GameObject* exit = f.Object(home ? "HomeButton" : "ReplayButton");
            if (exit->activeInHierarchy() && tapIfLive(exit) && expected < 0)
                CHECK(s->leavingFor() == (home ? 0 : 4));
        } else if (kind < 75) {
            // A drag: the lists scroll, or nothing.
            f.Drag(anywhere(), anywhere(), 1 + pick(10));
        } else if (kind < 90) {
            const Vector2 at = anywhere();
            Input::QueueMouseDown(at);
            f.Frame();
            Input::QueueMouseUp(at);
            f.Frame();
        } else {
            f.Frame(1 + pick(40));
        }
        REQUIRE(Errors(f.log) == 0);
        if (f.e.ActiveSceneName() != LoadingScene::SceneName(kDressUp)) continue;
        CheckInvariants(s);
        // The first exit taken decides where the visit goes: the tick's finish to the activity
        // selection, whatever else is pressed in the seconds before the scene goes.
        if (expected < 0 && s->leavingFor() >= 0) {
            expected = s->leavingFor();
            finishes += expected == 1;
            exits += expected != 1;
        }
        if (expected >= 0) CHECK(s->leavingFor() == expected);
    }
    MESSAGE(visits << " visits, " << finishes << " finishes, " << exits << " exits, " << photos << " photos, "
                   << rooms << " rooms presses, " << albums << " presses in the album");
    CHECK(finishes > 0);
    CHECK(rooms > 10);

    // A player takes over from wherever the visit is (a new one if that one is on its way
    // out): closes what is open, visits categories through their buttons until the tick
    // comes, and finishes. The album and the panels hold the scene, its way out too, so they
    // are closed first.
    auto closeAll = [&] {
        for (int i = 0; i < 4 && PhotoAlbum::IsOpen(); ++i) {
            f.Seconds(0.3f);
            f.TapOn(f.Object(GameObject::Find("AlbumDeleteNo") ? "AlbumDeleteNo" : "AlbumBack"));
        }
        REQUIRE_FALSE(PhotoAlbum::IsOpen());
        if (f.Shown("VideoAdPopUp")) f.TapOn(f.Object("VideoNoButton"));
        for (const char* ok : {"NotAvailableOkButton", "NoInternetOkButton", "CrossButton"})
            if (f.Shown(ok)) f.TapOn(f.Object(ok));
    };
    if (f.e.ActiveSceneName() == LoadingScene::SceneName(kDressUp)) closeAll();
    if (f.e.ActiveSceneName() == LoadingScene::SceneName(kDressUp) && s->leavingFor() >= 0)
        REQUIRE(f.Until([&] { return f.e.ActiveSceneName() == LoadingScene::kSceneName; }, 8));
    if (f.e.ActiveSceneName() == LoadingScene::kSceneName) s = visit();
    closeAll();
    REQUIRE_FALSE(GameManager::gamePaused);
    f.Seconds(2);
    for (int c = 0; c < 12 && !Pressable(f.Object("TickButton")); ++c) {
        if (c == DressUpScript::kBackgroundCategory) continue;
        auto visited = [&] {
            return c < int(s->allContentSelected.size()) && s->allContentSelected[std::size_t(c)];
        };
        // A switch the monkey started may still be on its way to this category, whose button
        // then stays frozen: it counts as visited once it is open.
        REQUIRE(f.Until([&] { return visited() || Pressable(f.CategoryButton(c)); }, 8));
        if (!visited()) f.OpenThroughButton(c);
    }
    REQUIRE(f.Until([&] { return Pressable(f.Object("TickButton")); }, 2));
    f.TapOn(f.Object("TickButton"));
    f.Seconds(6.5f);
    REQUIRE(f.LeavesWithin(1));
    CHECK(LoadingScene::TargetSceneNumber() == 1);
    CHECK(Errors(f.log) == 0);
}
