#pragma once
#include <doctest/doctest.h>

#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "tests/game/GameFixture.h"

// A fresh app for a menu test (see GameFixture).
struct MenuFixture : GameFixture {
    using GameFixture::GameFixture;

    // Loads a scene and runs its first frame (Start).
    void Open(const std::string& scene) {
        REQUIRE(e.LoadSceneNow(scene));
        Frame();
    }

    static engine::GameObject* Object(const std::string& name) { return engine::GameObject::Find(name); }
    static float Volume(engine::GameObject* go, int index = 0) {
        REQUIRE(go);
        auto sources = go->GetComponents<engine::AudioSource>();
        REQUIRE(index < int(sources.size()));
        return sources[std::size_t(index)]->volume();
    }
    static float Volume(const std::string& name, int index = 0) { return Volume(Object(name), index); }

    // How many analytics events had this name, key and value.
    int Reports(const std::string& name, const std::string& key, const std::string& value) const {
        int n = 0;
        for (auto& ev : analytics.events)
            if (ev.name == name && ev.parameters == std::map<std::string, std::string>{{key, value}}) ++n;
        return n;
    }
};
