#pragma once

namespace engine {

// Threads that make pictures ahead (art, text) give way to the one that draws the frames: on a
// phone with two cores they take what the frame leaves, never the frame's own time.
class ThreadPriority {
  public:
    // Lowers the calling thread's priority (the lowest nice value, 19, on Linux, in short time
    // slices where the kernel takes them; nothing elsewhere).
    static void Background();
};

} // namespace engine
