#include <doctest/doctest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/core/LoadingScene.h"
#include "tests/game/makeover/MakeoverFixture.h"

using namespace engine;
using namespace game;

namespace {
using F = MakeoverFixture;

// The tag the tools of each item carry (none for the panels).
const char* ItemTag(int item) {
    static const char* tags[] = {"blushBrush",  "eyeMakeBrush", "", "lipstickItem",
                                 "spoolieItem", "mascara",      ""};
    return item >= 0 && item < 7 ? tags[item] : "";
}

int Errors(const LogCapture& log) {
    int n = 0;
    for (const auto& line : log.Lines())
        n += line.first == LogLevel::Error;
    return n;
}
} // namespace

TEST_CASE("ten thousand random presses, drags, menu and option buttons keep the makeover consistent and "
          "error free, and a player can still finish it from wherever they left it") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    std::mt19937 rng(20261222);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto anywhere = [&] { return Vector3{float(pick(2000)) / 100 - 10, float(pick(1200)) / 100 - 6, 0}; };
    const char* spots[] = {"CheekL",   "CheekR",  "LidLIn",   "LidROut", "EyeLOut", "EyeRIn",
                           "BrowLTop", "BrowRIn", "LashLLow", "LipL",    "LipR",    "LipTop"};
    // Every option button of the scene; only those on screen are pressed.
    std::vector<std::string> options;
    for (const char* kind : {"LinerShape", "BrowShape", "LashShape", "HairStyle"})
        for (int i = 0; i < 3; ++i)
            options.push_back(kind + std::to_string(i));
    for (int i = 0; i < 5; ++i)
        options.push_back("Lens" + std::to_string(i));
    int picks = 0, completions = 0, paused = 0;
    std::set<int> itemsSeen;
    for (int action = 0; action < 10000; ++action) {
        CAPTURE(action);
        // Paused by the settings button: the panel's switches are pressed for a while, then it
        // closes (its home button would end the visit).
        const int kind = GameManager::gamePaused ? -1 - pick(8) : pick(100);
        if (kind == -1) {
            f.Tap("CrossButton");
        } else if (kind < -5) {
            const char* switches[] = {"SoundButton", "MusicButton", "VibrateButton"};
            if (const char* name = switches[pick(3)]; F::Active(name)) f.Tap(name);
        } else if (kind < 0) {
            f.Frames(1 + pick(10));
        } else if (kind < 8) {
            // A menu button where it is now, in view or not, pressable or not.
            f.Tap("Item" + std::to_string(pick(7)));
        } else if (kind < 14) {
            if (pick(4) == 0) {
                if (GameObject* pan = GameObject::Find("BlushPan" + std::to_string(pick(4)))) {
                    f.Press(F::Pos(pan));
                    f.Release();
                }
            } else if (const std::string& option = options[std::size_t(pick(int(options.size())))];
                       F::Active(option)) {
                f.Tap(option);
            }
        } else if (kind < 18) {
            // A flick of the menu up or down, or now and then the settings button.
            if (pick(6) == 0) {
                if (F::Active("SettingButton")) f.Tap("SettingButton");
            } else {
                const Rect view = f.MenuView();
                const Vector2 from = view.center();
                const float dy = float(pick(1200)) - 600;
                Input::QueueMouseDown(from);
                f.Frame();
                for (int step = 1; step <= 6; ++step) {
                    Input::QueueMouseMove({from.x, from.y + dy * float(step) / 6});
                    f.Frame();
                }
                Input::QueueMouseUp({from.x, from.y + dy});
                f.Frame();
            }
        } else if (kind < 60 && !m.objectsToDrag.empty()) {
            // A tool by its tip, dragged over the face and let go.
            GameObject* tool = m.objectsToDrag[std::size_t(pick(int(m.objectsToDrag.size())))].Get();
            REQUIRE(tool);
            f.Take(tool);
            picks += m.State().selectedItem == tool;
            for (int step = 0, n = 1 + pick(6); step < n; ++step) {
                GameObject* spot = GameObject::Find(spots[pick(int(std::size(spots)))]);
                f.MoveTo(F::Pos(spot) +
                         Vector3{float(pick(40)) / 100 - 0.2f, float(pick(40)) / 100 - 0.2f, 0});
            }
            const bool before = m.State().lipstickApplied || m.State().eyelineApplied;
            f.Release();
            completions += !before && (m.State().lipstickApplied || m.State().eyelineApplied);
            CHECK(m.State().selectedItem == nullptr);
        } else if (kind < 85) {
            // Anywhere: on the face, the trays, the menu, the pickers, the settings button.
            f.Press(anywhere());
            f.MoveTo(anywhere());
            f.Release();
        } else {
            f.Frames(1 + pick(30));
        }
        // Whatever is draggable belongs to the item on screen, and nothing stays held.
        paused += GameManager::gamePaused;
        const MakeoverScript::Snapshot s = m.State();
        if (!s.firstTime) itemsSeen.insert(s.selectedIndex);
        for (const auto& t : m.objectsToDrag) {
            REQUIRE(t);
            CHECK(t->CompareTag(ItemTag(s.selectedIndex)));
            CHECK(t->activeInHierarchy());
        }
        if (!engine::Input::GetMouseButton(0)) CHECK(s.selectedItem == nullptr);
        for (int g : s.gridPreviousIndex)
            CHECK((g >= 0 && g < 5));
        REQUIRE(Errors(f.log) == 0);
    }
    CHECK(picks > 1000);
    CHECK(paused > 0);
    CHECK(itemsSeen.size() == 7);
    // The scene still plays: every menu button but the current one is pressable once trays rest.
    // A press may have landed on the settings button: the panel's cross closes the pause.
    if (GameManager::gamePaused) f.Tap("CrossButton");
    REQUIRE_FALSE(GameManager::gamePaused);
    REQUIRE(f.Until([&] { return !m.State().stop; }));
    for (int i = 0; i < 7; ++i)
        CHECK(F::Interactable(GameObject::Find("Item" + std::to_string(i))) ==
              (i != m.State().selectedIndex));
    MESSAGE("picks " << picks << ", first lip or line completions " << completions);

    // A player takes over and does every item whose star is not lit: the Next button comes and
    // takes her back to the activity selection.
    std::vector<int> todo;
    for (int i = 0; i < 7; ++i)
        if (!F::White(F::StarColour(m, i))) todo.push_back(i);
    std::shuffle(todo.begin(), todo.end(), rng);
    MESSAGE(todo.size() << " stars left unlit by the monkey");
    for (int item : todo) {
        CAPTURE(item);
        f.Finish(item);
        CHECK(F::White(F::StarColour(m, item)));
    }
    REQUIRE(f.Until([&] { return F::Interactable(m.nextButton.Get()); }, 2));
    f.Tap("NextButton");
    REQUIRE(f.Until([&] { return f.e.ActiveSceneName() == LoadingScene::kSceneName; }, 5));
    CHECK(LoadingScene::TargetSceneNumber() == 1);
    CHECK(Errors(f.log) == 0);
}
