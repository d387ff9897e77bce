/*
 * Plays the makeover from the menu to the Next button once for each of several orders, each in a
 * fresh fixture. After every finished item it checks that item's star and whether Next is showing,
 * so a button that comes too early fails as surely as one that never comes.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "game/core/LoadingScene.h"
#include "tests/game/makeover/MakeoverFixture.h"

using namespace engine;
using namespace game;

namespace {
using F = MakeoverFixture;

std::string OrderText(const std::vector<int>& order) {
    std::string s;
    for (int i : order)
        s += std::to_string(i) + " ";
    return s;
}
} // namespace

TEST_CASE("every item finished through the menu, the pickers and the tools brings the Next button, whichever "
          "item is finished last") {
    // 0 eye line (blush brush), 1 shadow, 2 lens, 3 lips, 4 brows, 5 lashes, 6 hair: each painted
    // item comes last once, and the first order ends with a chosen one.
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4, 5, 6}, {6, 2, 1, 3, 5, 0, 4},
                                                  {6, 2, 0, 1, 3, 4, 5}, {2, 6, 1, 3, 4, 5, 0},
                                                  {6, 0, 2, 3, 4, 5, 1}, {5, 4, 6, 2, 1, 0, 3}};
    for (const auto& order : orders) {
        CAPTURE(OrderText(order));
        F f;
        f.OpenMenu();
        MakeoverScript& m = f.M();
        for (std::size_t k = 0; k < order.size(); ++k) {
            CAPTURE(order[k]);
            f.Finish(order[k]);
            REQUIRE(F::White(F::StarColour(m, order[k])));
            // True only for the last of the seven items, when k + 1 is 7.
            CHECK(m.nextButton->activeSelf() == (k + 1 == order.size()));
        }
        // The button is active before it can be pressed, so the tap has to wait.
        REQUIRE(f.Until([&] { return F::Interactable(m.nextButton.Get()); }, 2));
        f.Tap("NextButton");
        REQUIRE(f.Until([&] { return f.e.ActiveSceneName() == LoadingScene::kSceneName; }, 5));
        // The loading scene is the active one here; scene 1 is only its target so far.
        CHECK(LoadingScene::TargetSceneNumber() == 1);
    }
}
