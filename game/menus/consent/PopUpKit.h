#pragma once
#include <functional>
#include <string>

#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// The pieces of a menu pop-up: a dim backdrop that takes every press around the panel, and the
// kit's panel with its ribbon title and body text.
struct PopUpParts {
    engine::Image* backdrop = nullptr;
    engine::Image* panel = nullptr;
};

// A pop-up layer named `name` over `canvas`, drawn at `sortingOrder` above the scene's own UI.
// The backdrop and the panel are separate children, so each can be shown on its own.
PopUpParts BuildPopUp(engine::Transform* canvas, const std::string& name, int sortingOrder,
                      const std::string& title, const std::string& body, float bodyY = 40);

// A text plate on a panel (the label is run-time text).
engine::Button* PopUpButton(const std::string& name, engine::Transform* panel, const char* plateArt,
                            const std::string& label, engine::Vector2 position, std::function<void()> onClick,
                            engine::Vector2 size = {360, 120});

} // namespace game
