#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace rendertest {

// A fresh engine with one scene made by `build`, loaded at once.
struct World {
    engine::Engine engine;
    explicit World(std::function<void(engine::Scene&)> build) {
        engine.RegisterScene("T", std::move(build));
        engine.LoadSceneNow("T");
    }
};

// A readable texture of w x h pixels and a sprite over all of it.
inline engine::SpritePtr MakeSprite(int w, int h, engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto tex = std::make_shared<engine::Texture2D>(w, h);
    return engine::Sprite::Create(tex, pivot);
}

// The names of the objects in draw order.
inline std::vector<std::string> DrawOrder(const std::vector<engine::RenderEntry>& list) {
    std::vector<std::string> names;
    for (const auto& e : list)
        names.push_back(e.renderer->gameObject()->name);
    return names;
}

} // namespace rendertest
