/*
 * Carries one tool with the pointer: Take records where the tool stood and its offset from the
 * pointer, Aim adds that offset to the pointer's present place, and PutBack restores the position.
 */
#include "game/activity/DragHand.h"

#include "engine/input/Input.h"
#include "game/activity/ActivityParts.h"

namespace game::activity {

using namespace engine;

void DragHand::Take(GameObject* tool, bool includeHidden) {
    held = tool;
    if (!tool) return;
    SetLayer(tool, SortingLayer::DragLayer, includeHidden);
    takenFrom = tool->transform()->position();
    // Tool at x 2, pointer at 1.5: grip is 0.5, so a pointer at 4 aims at 4.5 and the tool does
    // not jump.
    grip = tool->transform()->position() - ScreenToWorld(Input::mousePosition());
}

Vector3 DragHand::Aim() const {
    return Flat(ScreenToWorld(Input::mousePosition()) + grip);
}

GameObject* DragHand::PutBack() {
    GameObject* tool = held.Get();
    if (!tool) return nullptr;
    tool->transform()->SetPosition(takenFrom);
    // Hidden parts are included however Take was called, so none stays on DragLayer.
    SetLayer(tool, SortingLayer::DefaultLayer, true);
    held.Reset();
    return tool;
}

void ShowHints(const std::vector<Ref<GameObject>>& hints, bool shown) {
    for (const Ref<GameObject>& hint : hints)
        Show(hint, shown);
}

} // namespace game::activity
