#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

// The scene's UI input (one per scene, on an object named "EventSystem"). In the input step
// of every frame it finds the UI element under each pointer (the topmost raycast-target
// graphic of the topmost canvas) and dispatches the primary pointer (mouse button 0, which
// the first finger drives) as press, drag, release and click to the handlers of the hit
// object and its parents. A press on a usable selectable selects it; a press on anything
// else, or on no UI, clears the selection.
class EventSystem : public Behaviour {
  public:
    // The running engine's event system (the first enabled one), or null.
    static EventSystem* current();

    // While set, no press reaches the UI or the world (an ad shown over the game).
    static bool inputBlocked();
    static void SetInputBlocked(bool blocked);
    // Set by an overlay that covers part of the screen: true for the points it swallows.
    static void SetScreenPointBlocker(std::function<bool(Vector2)> isBlocked);
    // Whether a press at this screen point is swallowed by the two above. World press
    // handlers (colliders' OnMouseDown) check this too.
    static bool IsInputBlockedAt(Vector2 screenPoint);

    // Pixels a pointer must move from the press before a drag (of a scroll view) starts.
    float pixelDragThreshold = 10;

    // The primary pointer (-1) or the finger with that id is over a UI element (or over an
    // overlay that blocks input) as of this frame's input step.
    bool IsPointerOverGameObject() const { return IsPointerOverGameObject(-1); }
    bool IsPointerOverGameObject(int pointerId) const;
    // The UI object under that pointer this frame, null over no UI.
    GameObject* PointerObject(int pointerId = -1) const;

    GameObject* currentSelectedGameObject() const { return selected.Get(); }
    void SetSelectedGameObject(GameObject* go);
    const PointerEventData& primaryPointer() const { return pointer; }

    // Graphics under a screen point that take presses, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    // The topmost one's object, or null.
    static GameObject* Raycast(Vector2 screenPoint);

    // The UI part of the frame's input step.
    static void FrameStep();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Process();
    void ProcessPress();
    void ProcessDrag();
    void ProcessRelease();
    void Hover();

    PointerEventData pointer;
    bool pressActive = false;
    Ref<GameObject> selected;
    struct Over {
        int pointerId;
        bool over;
        Ref<GameObject> object;
    };
    std::vector<Over> overs;
};

} // namespace engine
