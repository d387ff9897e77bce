/*
 * Gives a physics test a running engine with an empty scene. A test builds objects with Box,
 * changes them, then calls Frame and compares the callbacks it returns.
 */
#pragma once
#include <string>

#include "ContactLog.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

// An empty loaded scene where tests place colliders and step frames one at a time.
struct ContactWorld {
    engine::Engine engine;

    ContactWorld() {
        engine.RegisterScene("S", [](engine::Scene&) {});
        engine.LoadSceneNow("S");
        ContactLines().clear();
    }

    engine::GameObject* Box(const std::string& name, engine::Vector2 at, engine::Vector2 size, bool trigger,
                            const std::string& tag = "Untagged", engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->tag = tag;
        // Sets the world position, so the given point holds even under a parent that has been
        // moved.
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        go->AddComponent<ContactLog>();
        return go;
    }

    // The callbacks of one frame.
    Lines Frame() {
        // Clearing first keeps earlier frames out; the return is a copy, so a kept result survives
        // the next call.
        ContactLines().clear();
        engine.Frame(1.f / 60);
        return ContactLines();
    }
};
