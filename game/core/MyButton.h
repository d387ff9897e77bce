#pragma once
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// A pressable sprite: a press on its collider sends a named message to a target object.
class MyButton : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> targetObject;
    std::string methodName;
    int parameterInt = -1; // -1: no argument

    void OnMouseDown() override;
};

} // namespace game
