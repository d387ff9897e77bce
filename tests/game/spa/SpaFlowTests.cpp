/*
 * Plays the spa from the pop-up to the loading screen with a SpaBot, recording each step it passes
 * and checking the order, the target scene, the vibration and the log.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "game/core/LoadingScene.h"
#include "tests/game/spa/SpaBot.h"

using namespace engine;
using namespace game;

TEST_CASE("a bot plays the whole spa, every step in order, to the loading screen for scene 1") {
    SpaFixture f;
    f.Open();
    SpaBot bot(f);
    std::vector<int> seen;
    // The limit counts bot actions, and one action may run a whole drag of many frames.
    for (int frame = 0; frame < 60 * 240 && f.e.ActiveSceneName() == "3. Spa Scene"; ++frame) {
        int step = SpaStep(f.Spa());
        // Hand-overs (-1) and repeats are dropped, but a return to an earlier step would be
        // recorded and break the expected order.
        if (step >= 0 && (seen.empty() || seen.back() != step)) seen.push_back(step);
        bot.Act();
    }
    std::string order;
    for (int step : seen)
        order += std::to_string(step) + " ";
    CHECK(order == "0 1 2 3 4 5 6 7 8 9 10 11 ");
    for (int i = 0; i < 10 && f.e.ActiveSceneName() != LoadingScene::kSceneName; ++i)
        f.Frame();
    CHECK(f.e.ActiveSceneName() == LoadingScene::kSceneName);
    CHECK(LoadingScene::TargetSceneNumber() == 1);
    CHECK(f.device.vibrationCount == 1);
    CHECK_FALSE(f.log.Contains(LogLevel::Error, ""));
    MESSAGE("bot actions: " << bot.actions << ", frames: " << Time::frameCount());
}
