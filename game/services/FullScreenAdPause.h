#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"

namespace game {

// While a full-screen ad holds the screen the game stands still and the music is silent, as
// when a phone hands the screen to another app: game time is held (time scale 0) and the
// "BGMusic" channel is muted. Both come back when the last ad closes; a time scale that
// somebody changed in between is left as they set it.
class FullScreenAdPause {
  public:
    enum class Ad { Interstitial, Rewarded };

    void Begin(Ad ad);
    void End(Ad ad);
    void EndAll();
    bool Holding() const { return interstitialUp || rewardedUp; }

  private:
    void Hold();
    void Release();

    bool interstitialUp = false;
    bool rewardedUp = false;
    float savedTimeScale = 1;
    engine::Ref<engine::AudioSource> mutedMusic;
};

} // namespace game
