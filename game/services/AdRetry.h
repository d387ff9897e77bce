#pragma once

namespace game {

// When to ask again for an ad whose load failed: one second after the first failure, then twice
// as long after each further one, up to a minute. A fill, or the network coming back, starts
// the pauses again from one second. Times are real seconds (Time::realtimeSinceStartup()).
class AdRetry {
  public:
    static constexpr float kFirstPause = 1;
    static constexpr float kLongestPause = 60;

    // A failure at `now`: the next request is due after the returned pause.
    float Failed(float now);
    // A fill: the next failure waits the shortest pause again.
    void Filled() { pause = 0; }
    // The network is back: what waits goes at once, and the pauses start again.
    void Hurry(float now);
    // True once, when the waited-for request is due.
    bool TakeDue(float now);
    void Cancel() { waiting = false; }

    bool Waiting() const { return waiting; }
    float Pause() const { return pause; }

  private:
    float pause = 0;
    float dueAt = 0;
    bool waiting = false;
};

} // namespace game
