/*
 * Checks when ShowAdsOnScene arms an ad: online calls follow the period, an offline call clears
 * the flag. Flag, counter and period are static and carry over from call to call, so the test
 * restores the defaults at both ends.
 */
#include <doctest/doctest.h>

#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "game/core/GameManager.h"

using namespace game;

TEST_CASE("interstitial pacing: every call arms when the period is 0; a period of 2 counts twice first") {
    engine::Engine e;
    GameManager::ResetToDefaults();
    auto& net = engine::Application::DefaultServices();
    CHECK(GameManager::girlSelected == 0);
    CHECK(GameManager::girl_color == 0);
    CHECK(GameManager::gameSpeed == 0.5f);
    CHECK(GameManager::soundState);
    CHECK(GameManager::musicState);

    GameManager gm;
    net.networkReachable = true;
    gm.ShowAdsOnScene();
    CHECK(GameManager::showAds);
    GameManager::showAds = false;
    gm.ShowAdsOnScene();
    CHECK(GameManager::showAds);
    net.networkReachable = false;
    gm.ShowAdsOnScene(); // offline clears a pending ad
    CHECK_FALSE(GameManager::showAds);

    net.networkReachable = true;
    GameManager::maxSceneCounter = 2;
    // With a period of 2 the counter goes from 0 to 1 to 2 without arming; the third call finds it
    // at 2, arms the flag and starts again from 0.
    gm.ShowAdsOnScene();
    CHECK(GameManager::sceneCounter == 1);
    CHECK_FALSE(GameManager::showAds);
    gm.ShowAdsOnScene();
    CHECK(GameManager::sceneCounter == 2);
    CHECK_FALSE(GameManager::showAds);
    gm.ShowAdsOnScene();
    CHECK(GameManager::showAds);
    CHECK(GameManager::sceneCounter == 0);
    GameManager::ResetToDefaults();
}
