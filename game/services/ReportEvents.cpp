/*
 * Turns menu and in-level button presses into analytics events, each a scene and an event handed
 * to AnalyticsReport. LevelClicked stores the chosen level in levelNo and the gameplay reports
 * send that number along as text, so it has to run first, on the same object, for them to name the
 * right level. PlayClicked sends no level.
 */
#include "game/services/ReportEvents.h"

#include <string>

#include "game/services/AnalyticsReport.h"

namespace game {

void ReportEvents::PlayClicked() {
    AnalyticsReport::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::PlayButtonClicked);
}

// Stores the level before reporting because the text is made from the field: choosing level 7
// sends "7", and a later PauseClicked on this object sends "7" too.
void ReportEvents::LevelClicked(int levelNoSelected) {
    levelNo = levelNoSelected;
    AnalyticsReport::EventReport(analyticsScenes::LevelsSelection, analyticsGameEvents::LevelsSelected,
                                 std::to_string(levelNo));
}

void ReportEvents::PauseClicked() {
    AnalyticsReport::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::PauseClicked,
                                 std::to_string(levelNo));
}

void ReportEvents::ResumeClicked() {
    AnalyticsReport::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::ResumedFromPause,
                                 std::to_string(levelNo));
}

void ReportEvents::Levelfailed() {
    AnalyticsReport::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelFailed,
                                 std::to_string(levelNo));
}

void ReportEvents::LevelCleared() {
    AnalyticsReport::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted,
                                 std::to_string(levelNo));
}

void ReportEvents::GameplayStarted() {
    AnalyticsReport::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel,
                                 std::to_string(levelNo));
}

void ReportEvents::GameQuited() {
    AnalyticsReport::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::QuitedGame,
                                 std::to_string(levelNo));
}

// The table is built on the first call and shared by all objects of the class, so the object to
// act on is passed in here. Its keys are plain strings: renaming a method does not rename its key.
bool ReportEvents::CallMethod(std::string_view name, const int* arg) {
    static const engine::MethodTable<ReportEvents> table{
        {"PlayClicked", &ReportEvents::PlayClicked},         {"LevelClicked", &ReportEvents::LevelClicked},
        {"PauseClicked", &ReportEvents::PauseClicked},       {"ResumeClicked", &ReportEvents::ResumeClicked},
        {"Levelfailed", &ReportEvents::Levelfailed},         {"LevelCleared", &ReportEvents::LevelCleared},
        {"GameplayStarted", &ReportEvents::GameplayStarted}, {"GameQuited", &ReportEvents::GameQuited},
    };
    return table.Call(*this, name, arg);
}

} // namespace game
