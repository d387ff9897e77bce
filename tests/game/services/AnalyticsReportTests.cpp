/*
 * Checks what the reporting calls hand to the analytics client and what the configuration loader
 * makes of a file. The analytics tests call the static reports and a button component, then read
 * back the events recorded by the default client. The configuration test copies the shared
 * GameConfig and loads into the copy, so the shared object keeps its values.
 */
#include <doctest/doctest.h>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/analytics/AnalyticsClient.h"
#include "game/services/AnalyticsReport.h"
#include "game/services/ReportEvents.h"

using namespace engine;
using namespace game;

TEST_CASE(
    "reports: the scene is the name, the action the one key; the startup flag is logged for valued reports") {
    Engine e;
    RecordingAnalyticsClient& client = Analytics::DefaultClient();
    LogCapture log;

    // A report without a value carries the text "None" and logs nothing. The log check has to come
    // before the valued reports, since those do write to the log.
    AnalyticsReport::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::PlayButtonClicked);
    CHECK(log.Lines().empty());
    AnalyticsReport::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GameScene,
                                 "2. Women Selection Scene");
    // Switched between the two valued reports, so that one is made with the flag as it was and one
    // with it off.
    client.initializeOnStartup = false;
    AnalyticsReport::EventReportAds(analyticsScenes::GamePlay, analyticsAdsEvents::RewardGiven,
                                    " Rewarded Given");

    // Stops the test here on a wrong count, because the checks below index into the events.
    REQUIRE(client.events.size() == 3);
    CHECK(client.events[0].name == "MainMenu");
    CHECK(client.events[0].parameters == std::map<std::string, std::string>{{"PlayButtonClicked", "None"}});
    CHECK(client.events[1].parameters ==
          std::map<std::string, std::string>{{"GameScene", "2. Women Selection Scene"}});
    CHECK(client.events[2].parameters ==
          std::map<std::string, std::string>{{"RewardGiven", " Rewarded Given"}});
    CHECK(client.flushes == 3);
    CHECK(log.Contains("Initialize on Startup"));
    CHECK(log.Contains("Not Initialize on Startup"));
    // Enumerator names are the wire format.
    CHECK(std::string(ToString(analyticsGameEvents::AllLevelsPlayed)) == "AllLevelsPlayed");
    CHECK(std::string(ToString(analyticsGameEvents::ReturnToMenuFromPause)) == "ReturnToMenuFromPause");
    CHECK(std::string(ToString(analyticsScenes::Loading)) == "Loading");
}

TEST_CASE("report buttons carry the last level number") {
    Engine e;
    RecordingAnalyticsClient& client = Analytics::DefaultClient();
    auto* r = GameObject::Create("reports")->AddComponent<ReportEvents>();
    int three = 3;
    CHECK(r->CallMethod("LevelClicked", &three));
    // Takes no argument, yet reports "3": the number is the one left by LevelClicked, so the order
    // of the two calls matters.
    r->PauseClicked();
    REQUIRE(client.events.size() == 2);
    CHECK(client.events[0].parameters.at("LevelsSelected") == "3");
    CHECK(client.events[1].name == "GamePlay");
    CHECK(client.events[1].parameters.at("PauseClicked") == "3");
}

#include <cstdio>
#include <fstream>

#include "game/services/GameConfig.h"

TEST_CASE(
    "the configuration file: shipped values, lists, bad lines skipped, a missing file keeps the defaults") {
    GameConfig& shipped = GameConfig::Get();
    CHECK(shipped.InterstitialIds().size() == 3);
    // A search that may only match at position 0, so a result of 0 means "starts with".
    CHECK(shipped.StoreAppLink().rfind("market://", 0) == 0);
    CHECK(shipped.PrivacyUrl().rfind("https://", 0) == 0);

    std::string path = "/tmp/petal-config-test.cfg";
    {
        // The inner block closes the stream, so the text is on disk before Load opens the file.
        std::ofstream out(path);
        // The third line is the one the log must name as ":3:". The list has stray spaces and an
        // empty entry, and must come back as a, b, c.
        out << "# comment\nbanner_id = b-1\nthis line has no equals\ninterstitial_ids = a, , b ,c\n";
    }
    GameConfig copy = shipped;
    LogCapture log;
    CHECK(copy.Load(path));
    CHECK(copy.BannerId() == "b-1");
    CHECK(copy.InterstitialIds() == std::vector<std::string>{"a", "b", "c"});
    CHECK(log.Contains(LogLevel::Error, ":3: not a \"key = value\" line"));
    CHECK_FALSE(copy.Load("/tmp/does-not-exist/petal.cfg"));
    CHECK(log.Contains(LogLevel::Error, "/tmp/does-not-exist/petal.cfg cannot be read"));
    CHECK_FALSE(copy.Load("/tmp/does-not-exist/petal.cfg"));
    // Still the value from the good load: the two failed loads changed nothing.
    CHECK(copy.BannerId() == "b-1");
    std::remove(path.c_str());
}
