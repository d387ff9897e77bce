/*
 * Plays overlapping effects and one replaceable loop through two audio sources; a source that is
 * not set makes its calls do nothing.
 */
#include "game/core/SoundManager.h"

namespace game {

void SoundManager::Awake() {
    instance = this;
}

void SoundManager::OnDestroy() {
    // Another manager may have taken the instance since, so only its current holder clears it.
    if (instance.Get() == this) instance.Reset();
}

void SoundManager::PlayEffect(const engine::AudioClipPtr& x) {
    if (x && effectSource) effectSource->PlayOneShot(x);
}

void SoundManager::PlayLoop(const engine::AudioClipPtr& x) {
    if (!loopSource) return;
    loopSource->Stop();
    loopSource->clip = x;
    if (x) loopSource->Play();
}

void SoundManager::StopLoop() {
    if (!loopSource) return;
    loopSource->Stop();
    loopSource->clip = nullptr;
}

void SoundManager::ChangeVolume(float value) {
    if (effectSource) effectSource->SetVolume(value);
    if (loopSource) loopSource->SetVolume(value);
}

} // namespace game
