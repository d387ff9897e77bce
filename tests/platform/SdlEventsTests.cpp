/*
 * Feeds hand-built SDL events to the translator, starts an input frame, then reads the outcome
 * back through the static Input calls, so the input checks depend on the order Handle, BeginFrame,
 * read. Mouse and finger events share one 320x180 target, and a finger also drives the mouse
 * state. Screenshot and quit requests skip that path and come back in the Result passed to Handle.
 */
#include <doctest/doctest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "platform/sdl/device/SdlEvents.h"
#include "tests/platform/RendererFixture.h"

using namespace engine;

namespace {
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
// SDL gives finger positions as fractions of the window, unlike the mouse's pixels. The default
// device is simply an id other than SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
} // namespace

TEST_CASE("SDL events become engine input once each, with y flipped to run upwards") {
    rendertest::RendererFixture f; // a 320x180 off-screen target
    platform::SdlEvents events(f.video);
    platform::SdlEvents::Result r;

    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 30), r);
    // What SDL would synthesise from a touch is dropped: the finger itself comes as a touch.
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), r);
    InputState::Current().BeginFrame();
    CHECK(Input::GetMouseButtonDown(0));
    // y is 180 - 30 = 150.
    CHECK(Input::mousePosition() == Vector2(100, 150));
    CHECK(Input::touchCount() == 0);
    events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 100, 30), r);
    InputState::Current().BeginFrame();
    CHECK(Input::GetMouseButtonUp(0));

    // The first finger drives button 0; a second finger is a touch of its own.
    events.Handle(Finger(SDL_FINGERDOWN, 4242, 0.25f, 0.5f), r);
    events.Handle(Finger(SDL_FINGERDOWN, 99, 0.75f, 0.25f), r);
    events.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), r); // mouse-made touch: dropped
    InputState::Current().BeginFrame();
    REQUIRE(Input::touchCount() == 2);
    // Raw ids 4242 and 99 become 0 and 1. The first lands at 0.25 * 320 = 80 and 180 - 0.5 * 180 =
    // 90.
    CHECK(Input::GetTouch(0).fingerId == 0);
    CHECK(Input::GetTouch(0).position == Vector2(80, 90));
    CHECK(Input::GetTouch(1).fingerId == 1);
    CHECK(Input::GetTouch(1).position == Vector2(240, 135));
    CHECK(Input::GetMouseButtonDown(0));
    CHECK(Input::mousePosition() == Vector2(80, 90));
    events.Handle(Finger(SDL_FINGERMOTION, 4242, 0.5f, 0.5f), r);
    // Move and release fall in one input frame; the release must not lose the move to 0.5 * 320 =
    // 160.
    events.Handle(Finger(SDL_FINGERUP, 4242, 0.5f, 0.5f), r);
    InputState::Current().BeginFrame();
    CHECK(Input::GetMouseButtonUp(0));
    CHECK(Input::mousePosition() == Vector2(160, 90));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    events.Handle(key, r);
    CHECK(r.screenshot);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.Handle(quit, r);
    CHECK(r.quit);
}
