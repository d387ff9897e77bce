/*
 * Drains SDL's event queue once per Pump and sorts what it finds: pointer and touch events go to
 * the engine's Input queue in drawing pixels with y up, while quit, screenshot and resize requests
 * are gathered in the Result given back. Mouse positions are scaled from window points and touches
 * from fractions of the window. The finger map lives on between pumps, so a touch keeps its index
 * from down to up.
 */
#include "platform/sdl/device/SdlEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "platform/sdl/device/SdlVideo.h"

namespace platform {
using engine::Input;
using engine::Vector2;

namespace {
// Window points (y down) to drawing pixels (y up); a high-DPI window has more pixels than points.
Vector2 FromWindow(SdlVideo& video, int x, int y) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(video.Window(), &ww, &wh);
    // With 800x600 points over 1600x1200 pixels both scales are 2, and point (100, 50) becomes
    // (200, 1100). A window size of zero falls back to a scale of 1, which avoids dividing by it.
    float sx = ww > 0 ? float(video.Width()) / float(ww) : 1.f;
    float sy = wh > 0 ? float(video.Height()) / float(wh) : 1.f;
    return {float(x) * sx, float(video.Height()) - float(y) * sy};
}
Vector2 FromTouch(SdlVideo& video, float nx, float ny) {
    return {nx * float(video.Width()), (1.f - ny) * float(video.Height())};
}
} // namespace

int SdlEvents::FingerIndex(std::int64_t sdlFinger, bool create) {
    auto it = fingers.find(sdlFinger);
    if (it != fingers.end()) return it->second;
    if (!create) return -1;
    // Numbering restarts once no finger is down. Until then a lifted finger's number is not handed
    // out again: with 0 and 1 down, lifting 0 and touching anew gives 2.
    if (fingers.empty()) nextFinger = 0;
    fingers[sdlFinger] = nextFinger;
    return nextFinger++;
}

SdlEvents::Result SdlEvents::Pump() {
    Result r;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Handle(e, r);
    return r;
}

void SdlEvents::Handle(const SDL_Event& e, Result& r) {
    switch (e.type) {
    case SDL_QUIT:
        r.quit = true;
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) r.screenshot = true;
        if (e.key.keysym.sym == SDLK_AC_BACK) r.quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) video.Exposed();
        // RefreshSize comes first, so that Screen is given the new size and not the old one.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && video.RefreshSize()) {
            engine::Screen::SetSize(video.Width(), video.Height());
            r.resized = true;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also report a touch as a mouse event under this id. Skipping those keeps one tap
        // from being queued twice; the finger cases skip touches made from the mouse in the same
        // way.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            Input::QueueMouseDown(FromWindow(video, e.button.x, e.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            Input::QueueMouseUp(FromWindow(video, e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            Input::QueueMouseMove(FromWindow(video, e.motion.x, e.motion.y));
        break;
    case SDL_FINGERDOWN:
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
            Input::QueueTouchDown(FingerIndex(e.tfinger.fingerId, true),
                                  FromTouch(video, e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) {
            int id = FingerIndex(e.tfinger.fingerId, false);
            // A finger whose press was not recorded has index -1, and its moves are dropped.
            if (id >= 0) Input::QueueTouchMove(id, FromTouch(video, e.tfinger.x, e.tfinger.y));
        }
        break;
    case SDL_FINGERUP:
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) {
            int id = FingerIndex(e.tfinger.fingerId, false);
            if (id >= 0) {
                Input::QueueTouchUp(id, FromTouch(video, e.tfinger.x, e.tfinger.y));
                // Forgotten only after its release is queued, which still needs the index.
                fingers.erase(e.tfinger.fingerId);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace platform
