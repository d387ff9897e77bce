/*
 * Turns a press into SendMessage on the target, with parameterInt unless it is -1; without a
 * target nothing happens.
 */
#include "game/core/MyButton.h"

namespace game {

void MyButton::OnMouseDown() {
    engine::GameObject* target = targetObject.Get();
    if (!target) return;
    if (parameterInt == -1)
        target->SendMessage(methodName);
    else
        target->SendMessage(methodName, parameterInt);
}

} // namespace game
