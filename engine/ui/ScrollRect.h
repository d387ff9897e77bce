#pragma once
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;
class Scrollbar;

// Scrolls its content rect inside the viewport (its own rect when no viewport is set) by
// dragging, along the axes whose flag is on. Elastic content springs back when dragged past
// its ends, clamped content stops there; released content glides on with inertia. Runs on
// real time, so it scrolls while the game is paused. Scroll bars show the position and
// size, and moving a bar (by hand or by code) scrolls the content.
//
// Drags start after the event system's drag threshold, so a tap on a button inside the
// content still clicks it.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);
    ~ScrollRect() override = default;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // The normalized position, whenever the content moved or resized.
    Signal<Vector2> onValueChanged;
    // Content units per second.
    Vector2 velocity;

    // 0 = left / bottom end showing, 1 = right / top end showing.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    // A connection that a copy does not take over (a cloned scroll rect links anew).
    struct Link {
        Connection connection;
        Ref<Scrollbar> bar;
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; }
    };

    RectTransform* ViewRect() const;
    bool ComputeBounds(Bounds& view, Bounds& contentBounds) const;
    Vector2 CalculateOffset(const Bounds& view, const Bounds& contentBounds, Vector2 delta) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    void SetContentAnchoredPosition(Vector2 position);
    // True when a bar was linked or unlinked.
    bool LinkScrollbars();
    bool LinkOne(Link& link, Scrollbar* bar, int axis);
    void UpdateScrollbars(Vector2 offset);
    void NotifyIfChanged(Vector2 offset);

    bool dragging = false;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    Vector2 prevPosition;
    Bounds prevView, prevContent;
    bool havePrev = false;
    bool updatingBars = false;
    Link hLink, vLink;
};

} // namespace engine
