/*
 * Picks the clip for a part of the game and swaps it on the scene-independent music object, found
 * by name on each request.
 */
#include "game/core/BackgroundMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "game/core/SceneKit.h"

namespace game {

const char* BackgroundMusic::ClipName(MusicPiece piece) {
    switch (piece) {
    case MusicPiece::Menu:
        return "music";
    case MusicPiece::Spa:
        return "spaMusic";
    case MusicPiece::Makeover:
        return "makeoverMusic";
    case MusicPiece::DressUp:
        return "dressUpMusic";
    case MusicPiece::Cupcake:
        return "cupcakeMusic";
    }
    // Reached only by a value outside the enum; a new piece needs its own case above.
    return "music";
}

void BackgroundMusic::Play(MusicPiece piece) {
    engine::GameObject* holder = engine::GameObject::Find(kObjectName);
    engine::AudioSource* source = holder ? holder->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) return;
    const char* name = ClipName(piece);
    // Compared by clip name, so asking again for the current piece does not restart it.
    if (source->clip && source->clip->name == name) return;
    source->clip = kit::Clip(name);
    // The backend fades the last piece out as this one fades in.
    if (source->isActiveAndEnabled()) source->Play();
}

} // namespace game
