#pragma once
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

// A clip of `seconds` of silence (mono, 1000 samples a second keeps it small).
inline engine::AudioClipPtr SilentClip(const std::string& name, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = 1000;
    clip->channels = 1;
    clip->samples.assign(std::size_t(seconds * 1000), 0.f);
    return clip;
}

// An empty loaded scene playing into a recording backend.
struct AudioWorld {
    engine::Engine engine;
    engine::RecordingAudioBackend& backend =
        engine::Audio::SetBackend(std::make_unique<engine::RecordingAudioBackend>());

    AudioWorld() {
        engine.RegisterScene("S", [](engine::Scene&) {});
        engine.LoadSceneNow("S");
    }

    engine::AudioSource* Source(const std::string& objectName, engine::AudioClipPtr clip = nullptr,
                                bool loop = false) {
        engine::GameObject* go = engine::GameObject::Create(objectName);
        auto* s = go->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        s->clip = std::move(clip);
        s->loop = loop;
        return s;
    }

    // Frames of 1/60 s until `done` holds; -1 if it never does within `limit`.
    template <class F> int FramesUntil(F done, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            engine.Frame(1.f / 60);
            if (done()) return i;
        }
        return -1;
    }
};
