#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game::activity {

// The hand that carries one tool at a time: a picked tool is drawn above the scene and follows
// the finger from where it was taken hold of; let go, it goes back where it was picked up, drawn
// in its place again, and the drop hints shown while it was carried go.
class DragHand {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // Takes hold of `tool` under the pointer; `includeHidden` also raises its hidden parts.
    void Take(engine::GameObject* tool, bool includeHidden);
    // Where the held tool goes for the pointer now, on the plane of the scene.
    engine::Vector3 Aim() const;
    // Puts the held tool back where it was taken (its hidden parts drawn in place too) and
    // lets go; the tool, if there was one.
    engine::GameObject* PutBack();
    // Lets go where the tool is (a rule has taken it over).
    void Drop() { held.Reset(); }

    engine::GameObject* Held() const { return held.Get(); }
    explicit operator bool() const { return bool(held); }

    ObjectRef held;
    engine::Vector3 takenFrom; // where the tool was picked up
    engine::Vector3 grip;      // the tool's position less the pointer's world point when taken
};

// Shows or hides every drop hint of a list.
void ShowHints(const std::vector<engine::Ref<engine::GameObject>>& hints, bool shown);

} // namespace game::activity
