#pragma once
#include <string>

namespace game {

// The analytics vocabulary: the scene category is the event name, the action its one key.
enum class analyticsScenes { MainMenu, LevelsSelection, GamePlay, MiniGame, Loading };

enum class analyticsGameEvents {
    FirstTimePlay,
    PlayButtonClicked,
    MoreGamesButtonClicked,
    RateUs,
    GameScene,
    LoadingStart,
    LevelsSelected,
    LevelFailed,
    LevelCompleted,
    PauseClicked,
    ResumedFromPause,
    ReturnToMenuFromPause,
    ReturnToMenuFromSelection,
    LevelRestarted,
    NextLevelClicked,
    QuitedGame,
    GamePlayStartWithLevel,
    LevelUnlocked,
    AllLevelsPlayed,
};

enum class analyticsAdsEvents { Banner, Interstitial, RewardedAdShown, RewardGiven, RewardedAdFailed };

const char* ToString(analyticsScenes v);
const char* ToString(analyticsGameEvents v);
const char* ToString(analyticsAdsEvents v);

// Every report of the game goes through here to the installed analytics client.
class AnalyticsReport {
  public:
    static void EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                            const std::string& parametersRequired);
    static void EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType,
                               const std::string& parametersRequired);
    // A game event whose value is "None".
    static void EventReport(analyticsScenes scene, analyticsGameEvents eventType);
};

} // namespace game
