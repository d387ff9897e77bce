/*
 * Starts a sound on the first contact and stops it when a contact ends. Trigger-stay repeats while
 * colliders touch, so isPlaying keeps the sound from being restarted each time.
 */
#include "game/core/PlaySoundScript.h"

#include "engine/physics/Collider2D.h"
#include "game/core/SoundManager.h"

namespace game {

void PlaySoundScript::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.CompareTag("dirt")) {
        if (name() == "soap" && !isPlaying) {
            isPlaying = true;
            if (SoundManager::instance) SoundManager::instance->PlayLoop(soapSound);
        }
    } else if (other.CompareTag("faceCollider") && !isPlaying) {
        isPlaying = true;
        if (soundToPlay) soundToPlay->Play();
    }
}

void PlaySoundScript::OnTriggerExit2D(engine::Collider2D&) {
    // Any collider leaving stops both channels; if another target is still touched, its next stay
    // call starts the sound again.
    if (SoundManager::instance) SoundManager::instance->StopLoop();
    isPlaying = false;
    if (soundToPlay) soundToPlay->Stop();
}

} // namespace game
