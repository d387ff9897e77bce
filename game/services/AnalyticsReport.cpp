/*
 * Turns the report enums into text and sends each report as one custom event with a single key and
 * value. The public methods name the action through ToString, and Send adds the scene as the event
 * name and flushes the client.
 */
#include "game/services/AnalyticsReport.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/services/analytics/AnalyticsClient.h"

namespace game {
namespace {
void Send(analyticsScenes scene, const char* key, const std::string& value) {
    engine::AnalyticsClient& client = engine::Analytics::Client();
    client.CustomEvent(ToString(scene), {{key, value}});
    // Flushed after each event, so a report does not depend on a later one to push it out.
    client.Flush();
}

void LogStartupFlag() {
    engine::Log::Message(engine::Analytics::Client().InitializeOnStartup() ? "Initialize on Startup"
                                                                           : "Not Initialize on Startup");
}
} // namespace

const char* ToString(analyticsScenes v) {
    // The enumerator's value is the index, so the strings must keep the order of analyticsScenes.
    // An enumerator added without its string here would read past the end of the array.
    static const char* names[] = {"MainMenu", "LevelsSelection", "GamePlay", "MiniGame", "Loading"};
    return names[static_cast<int>(v)];
}

const char* ToString(analyticsGameEvents v) {
    // Same order as analyticsGameEvents: LevelFailed has the value 7 and must stay the eighth
    // string. A swap would compile and quietly report the wrong action.
    static const char* names[] = {"FirstTimePlay",
                                  "PlayButtonClicked",
                                  "MoreGamesButtonClicked",
                                  "RateUs",
                                  "GameScene",
                                  "LoadingStart",
                                  "LevelsSelected",
                                  "LevelFailed",
                                  "LevelCompleted",
                                  "PauseClicked",
                                  "ResumedFromPause",
                                  "ReturnToMenuFromPause",
                                  "ReturnToMenuFromSelection",
                                  "LevelRestarted",
                                  "NextLevelClicked",
                                  "QuitedGame",
                                  "GamePlayStartWithLevel",
                                  "LevelUnlocked",
                                  "AllLevelsPlayed"};
    return names[static_cast<int>(v)];
}

const char* ToString(analyticsAdsEvents v) {
    // Bound by position to analyticsAdsEvents in the same way.
    static const char* names[] = {"Banner", "Interstitial", "RewardedAdShown", "RewardGiven",
                                  "RewardedAdFailed"};
    return names[static_cast<int>(v)];
}

void AnalyticsReport::EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                                  const std::string& parametersRequired) {
    LogStartupFlag();
    // For example GamePlay, LevelCompleted and "3" become the event "GamePlay" with the pair
    // "LevelCompleted": "3".
    Send(scene, ToString(eventType), parametersRequired);
}

void AnalyticsReport::EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType,
                                     const std::string& parametersRequired) {
    LogStartupFlag();
    Send(scene, ToString(eventType), parametersRequired);
}

void AnalyticsReport::EventReport(analyticsScenes scene, analyticsGameEvents eventType) {
    // The placeholder keeps the event's shape the same, one key with a non-empty value. This
    // overload does not log the startup flag.
    Send(scene, ToString(eventType), "None");
}

} // namespace game
