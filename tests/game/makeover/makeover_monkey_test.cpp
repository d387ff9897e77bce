#include <doctest/doctest.h>

#include <random>
#include <set>
#include <string>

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

TEST_CASE("ten thousand random presses, drags, menu and option choices keep the makeover consistent and "
          "error free") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    std::mt19937 rng(20261222);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto anywhere = [&] { return Vector3{float(pick(2000)) / 100 - 10, float(pick(1200)) / 100 - 6, 0}; };
    const char* spots[] = {"CheekL",   "CheekR",  "LidLIn",   "LidROut", "EyeLOut", "EyeRIn",
                           "BrowLTop", "BrowRIn", "LashLLow", "LipL",    "LipR",    "LipTop"};
    int picks = 0, completions = 0, paused = 0;
    std::set<int> itemsSeen;
    for (int action = 0; action < 10000; ++action) {
        CAPTURE(action);
        // Paused by a press on the settings button: it plays on paused for a while, then closes.
        if (GameManager::gamePaused && pick(8) == 0) f.Tap("CrossButton");
        const int kind = pick(100);
        if (kind < 8) {
            // As the menu allows: a button that is switched off takes no press (7 is no item).
            const int item = pick(8);
            if (item == 7 || F::Interactable(GameObject::Find("Item" + std::to_string(item))))
                m.ContentPressed(item);
        } else if (kind < 14) {
            switch (pick(6)) {
            case 0:
                m.EyeLineShapeButtonPressed(pick(4));
                break;
            case 1:
                m.EyeBrowShapeButtonPressed(pick(4));
                break;
            case 2:
                m.EyeLashShapeButtonPressed(pick(4));
                break;
            case 3:
                m.EyeLensButtonPressed(pick(6));
                break;
            case 4:
                m.HairButtonPressed(pick(4));
                break;
            default:
                m.paintButtonPressed(pick(5));
                break;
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
}
