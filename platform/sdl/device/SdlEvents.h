#pragma once
#include <cstdint>
#include <map>

union SDL_Event;

namespace platform {

class SdlVideo;

// Turns SDL's events into the engine's input queue. Touch first: fingers go in as touches
// (the engine derives mouse button 0 from the first one); a real mouse goes in as the mouse.
// SDL's own touch-to-mouse and mouse-to-touch synthesis is switched off by the app, and
// synthesised events are dropped here too, so nothing arrives twice.
class SdlEvents {
  public:
    struct Result {
        bool quit = false;
        bool screenshot = false; // F12
        bool resized = false;
    };

    explicit SdlEvents(SdlVideo& video) : video(video) {}
    // Drains SDL's queue.
    Result Pump();
    void Handle(const SDL_Event& e, Result& r);

  private:
    int FingerIndex(std::int64_t sdlFinger, bool create);
    SdlVideo& video;
    std::map<std::int64_t, int> fingers;
    int nextFinger = 0;
};

} // namespace platform
