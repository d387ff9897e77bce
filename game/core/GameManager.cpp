/*
 * The static game state is handled here as a whole: ad pacing on scene changes, a reset to start
 * values, and a text dump. The values are class statics, so ResetToDefaults and StateAsJson need
 * no live GameManager object. A new field has to be added by hand in the header, the reset and the
 * dump, since nothing ties the three together.
 */
#include "game/core/GameManager.h"

#include <cstdio>

#include "engine/services/Application.h"

namespace game {

void GameManager::ShowAdsOnScene() {
    // With maxSceneCounter at 2, two calls only count up and the third one decides about the ad.
    // With the default 0, every call decides.
    if (sceneCounter == maxSceneCounter) {
        // Offline, showAds becomes false and the counter still restarts, so the next chance comes
        // only after another full round.
        showAds = engine::Application::IsNetworkReachable();
        sceneCounter = 0;
    } else {
        ++sceneCounter;
    }
}

void GameManager::ResetToDefaults() {
    // This only empties the reference. A GameManager that is still alive is not destroyed, and
    // instance stays empty until some GameManager's Awake sets it again.
    instance.Reset();
    sceneCounter = maxSceneCounter = sceneToReturnTo = girlSelected = 0;
    cheekShadeNumber = eyeShadeNumber = eyeLashNumber = lensNumber = eyeLineNumber = 0;
    hairNumber = lipNumber = eyeBrowNumber = eyeBrowColorNumber = 0;
    // These values repeat the initialisers in the header and must change together with them.
    gameSpeed = 0.5f;
    bgMusicVolume = tempMusicValue = musicValue = soundValue = 1;
    showAds = showAdsOnHome = rateUsActive = animationComplete = mobAdsInitialized = false;
    showBanner = gamePaused = false;
    showPopUp = true;
    isBannerHide = false;
    musicState = soundState = true;
    disableVibration = forEnablingTouchControl = false;
    girl_color = 0;
}

std::string GameManager::StateAsJson() {
    std::string out = "{";
    bool first = true;
    // Puts the separator before every entry but the first, so the object ends without a trailing
    // comma. Names and values go in unescaped, which suits the plain identifiers, numbers and
    // booleans passed below.
    auto add = [&](const char* name, const std::string& value) {
        out += first ? "" : ", ";
        first = false;
        out += "\"";
        out += name;
        out += "\": " + value;
    };
    // Ints and floats share this helper because %g drops needless zeros: 0.5f gives 0.5 and 1
    // gives 1. It keeps six significant digits.
    auto num = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v);
        return std::string(buf);
    };
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    add("sceneCounter", num(sceneCounter));
    add("maxSceneCounter", num(maxSceneCounter));
    add("sceneToReturnTo", num(sceneToReturnTo));
    add("girlSelected", num(girlSelected));
    add("cheekShadeNumber", num(cheekShadeNumber));
    add("eyeShadeNumber", num(eyeShadeNumber));
    add("eyeLashNumber", num(eyeLashNumber));
    add("lensNumber", num(lensNumber));
    add("eyeLineNumber", num(eyeLineNumber));
    add("hairNumber", num(hairNumber));
    add("lipNumber", num(lipNumber));
    add("eyeBrowNumber", num(eyeBrowNumber));
    add("eyeBrowColorNumber", num(eyeBrowColorNumber));
    add("gameSpeed", num(gameSpeed));
    add("bgMusicVolume", num(bgMusicVolume));
    add("tempMusicValue", num(tempMusicValue));
    add("musicValue", num(musicValue));
    add("soundValue", num(soundValue));
    add("showAds", flag(showAds));
    add("showAdsOnHome", flag(showAdsOnHome));
    add("rateUsActive", flag(rateUsActive));
    add("animationComplete", flag(animationComplete));
    add("mobAdsInitialized", flag(mobAdsInitialized));
    add("showBanner", flag(showBanner));
    add("gamePaused", flag(gamePaused));
    add("showPopUp", flag(showPopUp));
    add("isBannerHide", flag(isBannerHide));
    add("musicState", flag(musicState));
    add("soundState", flag(soundState));
    add("disableVibration", flag(disableVibration));
    add("forEnablingTouchControl", flag(forEnablingTouchControl));
    add("girl_color", num(girl_color));
    return out + "}";
}

} // namespace game
