#pragma once
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

// The global game state: static values that live from app start to app end and are never
// stored. The behaviour itself only serves ShowAdsOnScene.
class GameManager : public engine::Behaviour {
  public:
    static inline engine::Ref<GameManager> instance;
    static inline int sceneCounter = 0;
    static inline int maxSceneCounter = 0;
    static inline int sceneToReturnTo = 0;
    static inline int girlSelected = 0;
    static inline int cheekShadeNumber = 0;
    static inline int eyeShadeNumber = 0;
    static inline int eyeLashNumber = 0;
    static inline int lensNumber = 0;
    static inline int eyeLineNumber = 0;
    static inline int hairNumber = 0;
    static inline int lipNumber = 0;
    static inline int eyeBrowNumber = 0;
    static inline int eyeBrowColorNumber = 0;
    static inline float gameSpeed = 0.5f;
    static inline float bgMusicVolume = 1;
    static inline float tempMusicValue = 1;
    static inline float musicValue = 1;
    static inline float soundValue = 1;
    static inline bool showAds = false;
    static inline bool showAdsOnHome = false;
    static inline bool rateUsActive = false;
    static inline bool animationComplete = false;
    static inline bool mobAdsInitialized = false;
    static inline bool showBanner = false;
    static inline bool gamePaused = false;
    static inline bool showPopUp = true;
    static inline bool isBannerHide = false;
    static inline bool musicState = true;
    static inline bool soundState = true;
    static inline bool disableVibration = false;
    static inline bool forEnablingTouchControl = false;
    static inline int girl_color = 0;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }

    // Arms (or skips) the interstitial for the next scene change by the pacing rule.
    void ShowAdsOnScene();

    // Back to the start-of-app values (tests start every case from a fresh app).
    static void ResetToDefaults();
    // Every field by its name, as text, for the state dump.
    static std::string StateAsJson();
};

} // namespace game
