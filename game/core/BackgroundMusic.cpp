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
    return "music";
}

namespace {
engine::AudioSource* Holder() {
    engine::GameObject* holder = engine::GameObject::Find(BackgroundMusic::kObjectName);
    return holder ? holder->GetComponent<engine::AudioSource>() : nullptr;
}
} // namespace

void BackgroundMusic::SetMuted(bool value) {
    muted = value;
    if (engine::AudioSource* source = Holder()) source->SetMute(value);
}

void BackgroundMusic::Play(MusicPiece piece) {
    engine::AudioSource* source = Holder();
    if (!source) return;
    source->SetMute(muted);
    const char* name = ClipName(piece);
    if (source->clip && source->clip->name == name) return;
    source->clip = kit::Clip(name);
    // The backend fades the last piece out as this one fades in.
    if (source->isActiveAndEnabled()) source->Play();
}

} // namespace game
