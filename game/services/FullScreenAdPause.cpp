/*
 * Two flags, one for each kind of ad, decide how long the game is held. The first Begin saves the
 * time scale and mutes the music, and the End that clears the last flag restores both.
 */
#include "game/services/FullScreenAdPause.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace game {

using engine::Time;

void FullScreenAdPause::Begin(Ad ad) {
    // Read before the flag is set: a second ad opening over the first must not save the time scale
    // that is already 0.
    const bool wasHolding = Holding();
    (ad == Ad::Interstitial ? interstitialUp : rewardedUp) = true;
    if (!wasHolding) Hold();
}

void FullScreenAdPause::End(Ad ad) {
    // Callers may end an ad that never began; without this check Release would run for a hold that
    // never happened.
    if (!Holding()) return;
    (ad == Ad::Interstitial ? interstitialUp : rewardedUp) = false;
    if (!Holding()) Release();
}

void FullScreenAdPause::EndAll() {
    if (!Holding()) return;
    interstitialUp = rewardedUp = false;
    Release();
}

void FullScreenAdPause::Hold() {
    savedTimeScale = Time::timeScale();
    Time::SetTimeScale(0);
    engine::GameObject* music = engine::GameObject::Find("BGMusic");
    engine::AudioSource* source = music ? music->GetComponent<engine::AudioSource>() : nullptr;
    // Muting leaves the volume alone, so the player's music switch is not touched.
    if (source && !source->mute()) {
        source->SetMute(true);
        // Remembered only when muted here, so music that was already muted stays muted after
        // Release.
        mutedMusic = source;
    }
}

void FullScreenAdPause::Release() {
    if (Time::timeScale() == 0) Time::SetTimeScale(savedTimeScale);
    if (mutedMusic) mutedMusic->SetMute(false);
    mutedMusic.Reset();
}

} // namespace game
