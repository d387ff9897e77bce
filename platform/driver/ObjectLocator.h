#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace platform {

// How the driver finds what a script names and where on screen it is.
class ObjectLocator {
  public:
    // An object name (first match, objects active in the hierarchy first) or a slash path from
    // a root object ("Canvas/Panel/PlayButton"). nullptr when nothing matches.
    static engine::GameObject* Find(const std::string& path);
    // The point a finger would press: the centre of a UI element's rectangle, else of its
    // collider's bounds, else its position under the main camera. Screen pixels, origin
    // bottom-left; nothing when there is no way to place it.
    static std::optional<engine::Vector2> ScreenPoint(engine::GameObject& go);
};

} // namespace platform
