/*
 * Turns the primary pointer's state into press, drag, release and click calls on scene objects.
 * FrameStep syncs the canvases, then the current event system's Process refreshes what lies under
 * each pointer and passes the button's edges to the press, drag and release steps. Those steps
 * share one pointer record: a press fills in its targets, a drag may take the press away from its
 * control, and a release clears them. Targets are found by climbing from the hit object to the
 * first one with a listening handler. The current system and the input blocks live in UiState, so
 * the static functions need no instance.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiState.h"

namespace engine {
namespace {
// A component takes events only while it is enabled on an active object.
bool Listening(const Component* c) {
    // A component that is not a Behaviour is judged by its object's active state alone.
    auto b = dynamic_cast<const Behaviour*>(c);
    return b ? b->isActiveAndEnabled() : c->gameObject()->activeInHierarchy();
}

template <class I> std::vector<I*> HandlersOn(GameObject* go) {
    std::vector<I*> out;
    if (!go) return out;
    for (auto& c : go->Components())
        if (auto h = dynamic_cast<I*>(c.get()); h && Listening(c.get())) out.push_back(h);
    return out;
}

// The first object from `go` up through its parents that takes events of kind I.
template <class I> GameObject* FindHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<I>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

// Calls the handlers on this object only; callers climb with FindHandler first. Each call has its
// own Guarded scope, and the result tells whether there was a handler to call.
template <class I, class Fn> bool Send(GameObject* go, PointerEventData& data, Fn call) {
    std::vector<I*> handlers = HandlersOn<I>(go); // taken first: a handler may add components
    for (I* h : handlers)
        Guarded("UI event", [&] { call(*h, data); });
    return !handlers.empty();
}

void SendDown(GameObject* go, PointerEventData& d) {
    Send<IPointerDownHandler>(go, d, [](IPointerDownHandler& h, PointerEventData& e) { h.OnPointerDown(e); });
}
void SendUp(GameObject* go, PointerEventData& d) {
    Send<IPointerUpHandler>(go, d, [](IPointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
}
void SendClick(GameObject* go, PointerEventData& d) {
    Send<IPointerClickHandler>(go, d,
                               [](IPointerClickHandler& h, PointerEventData& e) { h.OnPointerClick(e); });
}
} // namespace

EventSystem* EventSystem::current() {
    return UiState::Current().eventSystem.Get();
}
bool EventSystem::inputBlocked() {
    return UiState::Current().inputBlocked;
}
void EventSystem::SetInputBlocked(bool blocked) {
    UiState::Current().inputBlocked = blocked;
}
void EventSystem::SetScreenPointBlocker(std::function<bool(Vector2)> isBlocked) {
    UiState::Current().screenPointBlocked = std::move(isBlocked);
}

// The flag is tested first, so the hook is not asked while all input is blocked. Without a hook
// only the flag counts.
bool EventSystem::IsInputBlockedAt(Vector2 p) {
    const UiState& ui = UiState::Current();
    if (ui.inputBlocked) return true;
    if (!ui.screenPointBlocked) return false;
    bool blocked = false;
    Guarded("input blocking hook", [&] { blocked = ui.screenPointBlocked(p); });
    return blocked;
}

void EventSystem::FrameStep() {
    // The UI sees the pointer even while the game's input is held by an overlay: the
    // overlay's own controls are UI.
    Input::RawAccess raw;
    // Rects must match the current screen size before Process tests pointers against them.
    Canvas::ForceUpdateCanvases();
    EventSystem* es = current();
    if (es && es->isActiveAndEnabled()) es->Process();
}

void EventSystem::OnEnable() {
    // Only a holder that is still active and enabled keeps the slot; otherwise this one takes it
    // over.
    if (EventSystem* other = current(); other && other != this && other->isActiveAndEnabled()) {
        Log::Warning("a second EventSystem on " + name() + " stays idle; " + other->name() +
                     " handles input");
        return;
    }
    UiState::Current().eventSystem = this;
}

void EventSystem::OnDisable() {
    // Only the holder clears the slot, so disabling a second, idle event system does not unseat
    // the working one.
    if (UiState* ui = UiState::Find(); ui && ui->eventSystem == this) ui->eventSystem.Reset();
    // A control held down when the event system goes away would stay pressed.
    if (GameObject* press = pressActive ? pointer.pointerPress.Get() : nullptr) SendUp(press, pointer);
    pressActive = false;
    // With the record and the hover list empty, pointer queries report nothing until the next
    // Hover. The selection is left as it is.
    pointer = {};
    overs.clear();
}

// Walks layers and their graphics in reverse draw order, so the front one comes first.
// raycastTarget is tested here because Graphic::Raycast ignores it.
std::vector<Graphic*> EventSystem::RaycastAll(Vector2 p) {
    std::vector<Graphic*> hits;
    std::vector<Canvas*> layers = Canvas::LayersInDrawOrder();
    for (auto l = layers.rbegin(); l != layers.rend(); ++l) {
        std::vector<Graphic*> graphics = (*l)->GraphicsInDrawOrder();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycastTarget && (*g)->Raycast(p)) hits.push_back(*g);
    }
    return hits;
}

// The same walk as RaycastAll, ending at the first hit so that nothing behind it is tested.
GameObject* EventSystem::Raycast(Vector2 p) {
    std::vector<Canvas*> layers = Canvas::LayersInDrawOrder();
    for (auto l = layers.rbegin(); l != layers.rend(); ++l) {
        std::vector<Graphic*> graphics = (*l)->GraphicsInDrawOrder();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycastTarget && (*g)->Raycast(p)) return (*g)->gameObject();
    }
    return nullptr;
}

// An id that Hover did not record gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const Over& o : overs)
        if (o.pointerId == pointerId) return o.over;
    return false;
}

// At a blocked point this is null although IsPointerOverGameObject returns true.
GameObject* EventSystem::PointerObject(int pointerId) const {
    for (const Over& o : overs)
        if (o.pointerId == pointerId) return o.object.Get();
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    selected = go;
}

// Rebuilds the list each time: entry -1 for the primary pointer, then one entry per touch.
void EventSystem::Hover() {
    overs.clear();
    auto probe = [&](int id, Vector2 p) {
        bool blocked = IsInputBlockedAt(p);
        GameObject* hit = blocked ? nullptr : Raycast(p);
        overs.push_back({id, blocked || hit != nullptr, Ref<GameObject>(hit)});
        return hit;
    };
    // Only the primary pointer's hit goes into the record; touches are kept for queries and
    // dispatch no events.
    pointer.pointerCurrentRaycast = probe(-1, pointer.position);
    for (const Touch& t : Input::touches())
        probe(t.fingerId, t.position);
}

void EventSystem::Process() {
    Vector2 pos = Input::mousePosition();
    bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0),
         held = Input::GetMouseButton(0);
    // Taken before position is overwritten. Hover must follow the new position and precede the
    // steps below, which read its hit.
    pointer.delta = pos - pointer.position;
    pointer.position = pos;
    Hover();
    // Both edges in one frame: held afterwards means the old press ended and a new one began.
    bool releaseFirst = down && up && held;
    // With down, up and held all set, the old press is released before the new one starts. With
    // held false, the press goes first and the release last, so a tap within one frame can still
    // click.
    if (releaseFirst && pressActive) ProcessRelease();
    if (down)
        ProcessPress();
    else if (pressActive && held)
        ProcessDrag();
    if (up && !releaseFirst && pressActive) ProcessRelease();
}

void EventSystem::ProcessPress() {
    pressActive = true;
    pointer.pressPosition = pointer.position;
    // Movement up to the press is not part of a drag.
    pointer.delta = {};
    pointer.dragging = false;
    // Restored for each press, because a handler may have cleared it during the previous one.
    pointer.useDragThreshold = true;
    pointer.pointerPress.Reset();
    pointer.rawPointerPress.Reset();
    pointer.pointerDrag.Reset();
    // A swallowed press reaches nothing and leaves the selection alone.
    pointer.eligibleForClick = !IsInputBlockedAt(pointer.position);
    if (!pointer.eligibleForClick) return;

    GameObject* hit = pointer.pointerCurrentRaycast.Get();
    // Pressing the selected object or a child of it keeps the selection; anything else clears it.
    // This step never selects: that is left to the handlers.
    if (FindHandler<Selectable>(hit) != selected.Get()) SetSelectedGameObject(nullptr);

    // An object that only handles clicks still becomes the press target, since the release
    // compares against it. pointerPress is set after SendDown, so OnPointerDown handlers see it
    // empty.
    GameObject* pressTarget = FindHandler<IPointerDownHandler>(hit);
    if (pressTarget)
        SendDown(pressTarget, pointer);
    else
        pressTarget = FindHandler<IPointerClickHandler>(hit);
    pointer.pointerPress = pressTarget;
    pointer.rawPointerPress = hit;

    // Searched apart from the press target, so a button can take the press while the list around
    // it takes the drag.
    if (GameObject* dragTarget = FindHandler<IDragHandler>(hit)) {
        pointer.pointerDrag = dragTarget;
        Send<IInitializePotentialDragHandler>(
            dragTarget, pointer,
            [](IInitializePotentialDragHandler& h, PointerEventData& e) { h.OnInitializePotentialDrag(e); });
    }
}

void EventSystem::ProcessDrag() {
    GameObject* drag = pointer.pointerDrag.Get();
    if (!drag || (pointer.delta.x == 0 && pointer.delta.y == 0)) return;
    if (!pointer.dragging) {
        Vector2 moved = pointer.position - pointer.pressPosition;
        float threshold = pixelDragThreshold;
        // Compares squared lengths to avoid a root. With a threshold of 10, a move of (6, 7) gives
        // 85 and waits; (6, 8) gives 100 and starts the drag.
        if (pointer.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        Send<IBeginDragHandler>(drag, pointer,
                                [](IBeginDragHandler& h, PointerEventData& e) { h.OnBeginDrag(e); });
        pointer.dragging = true;
    }
    // The drag takes the pointer over: the pressed control (a button in a list) lets go.
    if (GameObject* press = pointer.pointerPress.Get(); press != drag) {
        // Later drag frames come here with pointerPress empty, so the up event is sent once. When
        // one object takes both press and drag, it keeps the press and can still be clicked.
        if (press) SendUp(press, pointer);
        pointer.eligibleForClick = false;
        pointer.pointerPress.Reset();
        pointer.rawPointerPress.Reset();
    }
    Send<IDragHandler>(drag, pointer, [](IDragHandler& h, PointerEventData& e) { h.OnDrag(e); });
}

void EventSystem::ProcessRelease() {
    // Cleared before any handler runs, so a handler that disables this event system does not make
    // OnDisable send a second up.
    pressActive = false;
    GameObject* press = pointer.pointerPress.Get();
    if (press) SendUp(press, pointer);
    GameObject* over = IsInputBlockedAt(pointer.position) ? nullptr : pointer.pointerCurrentRaycast.Get();
    // Both ends climb to the click handler, so pressing a button's label and releasing on its icon
    // still clicks the button.
    if (press && pointer.eligibleForClick && FindHandler<IPointerClickHandler>(over) == press)
        SendClick(press, pointer);
    // A press that never passed the threshold gets no end event, as it got no begin event.
    if (GameObject* drag = pointer.pointerDrag.Get(); drag && pointer.dragging)
        Send<IEndDragHandler>(drag, pointer, [](IEndDragHandler& h, PointerEventData& e) { h.OnEndDrag(e); });
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    pointer.pointerPress.Reset();
    pointer.rawPointerPress.Reset();
    pointer.pointerDrag.Reset();
}

} // namespace engine
