/*
 * Gives a UI test a running engine with a canvas, an event system and a simulated pointer. The
 * constructor sets the screen size, loads the scene and runs one frame; the test then builds its
 * elements with the static helpers. Press, MoveTo and Release each queue one event and run one
 * frame, so its effects can be checked as soon as the call returns. Near compares floats and
 * rectangles within a tolerance.
 */
#pragma once
#include <doctest/doctest.h>

#include <cstdio>
#include <string>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

// A loaded scene with one canvas and the event system, on a screen of the given size; UI
// elements are added by the test, and the pointer is driven one frame per call.
struct UiFixture {
    Engine e;
    Canvas* canvas = nullptr;

    explicit UiFixture(int width = 1920, int height = 1080) {
        // Set before the scene loads, so the canvas finds this size when it is created.
        Screen::SetSize(width, height);
        e.RegisterScene("ui", [](Scene& s) {
            s.CreateGameObject("Canvas")->AddComponent<Canvas>();
            s.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        });
        REQUIRE(e.LoadSceneNow("ui"));
        canvas = GameObject::Find("Canvas")->GetComponent<Canvas>();
        Frame();
    }

    RectTransform* canvasRect() const { return canvas->rectTransform(); }
    // Dereferences the current event system unchecked, so call it only while one exists.
    EventSystem& events() const { return *EventSystem::current(); }

    // Along an axis where the anchors differ, size is added to the span between them: {0, 0} with
    // anchors {0, 0} and {1, 1} fills the parent.
    static RectTransform* Element(const std::string& name, Transform* parent, Vector2 anchorMin,
                                  Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
        RectTransform* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rt->Set(anchorMin, anchorMax, pivot, position, size);
        return rt;
    }
    // A centred element of that size at that offset from the parent's centre.
    static RectTransform* Centred(const std::string& name, Transform* parent, Vector2 position,
                                  Vector2 size) {
        return Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }
    static Image* ImageAt(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        return Centred(name, parent, position, size)->gameObject()->AddComponent<Image>();
    }

    // The step is fixed, so tests can count time in frames: 60 are one second.
    void Frame() { e.Frame(1.f / 60); }
    void Press(Vector2 p) {
        Input::QueueMouseDown(p);
        Frame();
    }
    void MoveTo(Vector2 p) {
        Input::QueueMouseMove(p);
        Frame();
    }
    void Release(Vector2 p) {
        Input::QueueMouseUp(p);
        Frame();
    }
    void Tap(Vector2 p) {
        Press(p);
        Release(p);
    }
    // Press, move in steps of at most 20 px, release.
    void Drag(Vector2 from, Vector2 to) {
        Press(from);
        Vector2 d = to - from;
        // The + 1 keeps steps above zero even when from equals to, so the division below holds.
        // 200 px gives 11 moves of about 18.2, the last one landing on the end point.
        int steps = int(d.Magnitude() / 20.f) + 1;
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + d * (float(i) / float(steps)));
        Release(to);
    }
};

// Both comparisons are strict, so an eps of 0 matches nothing, and NaN is near nothing.
inline bool Near(float a, float b, float eps = 0.01f) {
    return a > b - eps && a < b + eps;
}
inline bool Near(Rect a, Rect b, float eps = 0.01f) {
    return Near(a.x, b.x, eps) && Near(a.y, b.y, eps) && Near(a.width, b.width, eps) &&
           Near(a.height, b.height, eps);
}
inline std::string Str(Rect r) {
    char text[96];
    // A float printed with %g takes at most 12 characters, so four of them with the punctuation
    // fit easily.
    std::snprintf(text, sizeof text, "(%g, %g, %g, %g)", r.x, r.y, r.width, r.height);
    return text;
}

} // namespace uitest
