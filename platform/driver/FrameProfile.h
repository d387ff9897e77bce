#pragma once
#include <map>
#include <string>
#include <vector>

namespace platform {

// What --profile-frames reports: per scene, the time between presented frames (what a player
// sees: a frame that stays up longer is a stutter, whatever held it up) and the time the game
// spent on each frame; per visit of a scene, the memory the process held. The interval in
// which a new scene is built goes to the scene that was left, as its building frame: its
// last frame, black under the fade-out, stays up meanwhile.
class FrameProfile {
  public:
    // One frame's target at 60 frames a second.
    static constexpr double kBudgetMs = 1000.0 / 60.0;
    // Later than this is a frame missed; up to it, the sleep's wake-up slack.
    static constexpr double kLateMs = 17.0;

    // A frame of `scene` on which the game spent `busyMs` (update, render, and a scene built
    // at its end); `residentMb` is the memory the process held as it began.
    void Worked(const std::string& scene, double busyMs, double residentMb);
    // A frame was presented `ms` after the one before it, which showed `scene`. `building`: a
    // new scene was built in between.
    void Shown(const std::string& scene, double ms, bool building);

    // {"frameTimes": {scene: {"frames", "meanMs", "p99Ms", "worstMs", "over17ms", "over33ms",
    //   "busyMeanMs", "busyWorstMs", "buildMs"}}, "visits": [{"scene", "frames", "residentMb",
    //   "peakResidentMb"}], "peakResidentMb"}
    std::string ToJson() const;

    // Resident memory of this process now, and the most it has held so far (0 where unknown).
    static double ResidentMegabytes();
    static double PeakResidentMegabytes();

  private:
    struct Stats {
        std::vector<float> intervals;
        long long frames = 0; // frames worked on
        double busyTotal = 0, busyWorst = 0;
        double buildWorst = 0;
        bool built = false;
    };
    struct Visit {
        std::string scene;
        long long frames = 0;
        double residentMb = 0, peakMb = 0;
    };
    std::map<std::string, Stats> scenes;
    std::vector<Visit> visits;
};

} // namespace platform
