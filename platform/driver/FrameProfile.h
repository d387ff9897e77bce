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
    // at its end), ending at `atMs` on any steady clock; `residentMb` is the memory the process
    // held as it began; `artPending`: art and text asked for were still being made at its end.
    void Worked(const std::string& scene, double busyMs, double residentMb, double atMs = 0,
                bool artPending = false);
    // A frame was presented `ms` after the one before it, which showed `scene`, at `atMs` on
    // the clock of Worked. `building`: a new scene was built in between.
    void Shown(const std::string& scene, double ms, bool building, double atMs = 0);
    // A player's touch began (`what`, in `scene`, at `atMs`): the frames worked on and shown
    // from now until the next one are its own.
    void Action(const std::string& scene, const std::string& what, double atMs = 0);
    // Late frames kept per scene with the moment they came (the longest of them, when there
    // are more).
    static constexpr std::size_t kLateKept = 200;

    // {"frameTimes": {scene: {"frames", "meanMs", "p99Ms", "worstMs", "over17ms", "over33ms",
    //   "busyMeanMs", "busyWorstMs", "buildMs", "late": [[seconds into the visit, ms], ...]}},
    //   "visits": [{"scene", "frames", "residentMb",
    //   "peakResidentMb", "artReadyMs"}], "actions": [{"scene", "what", "atS", "frames",
    //   "busyWorstMs", "shownWorstMs", "over17ms"}], "peakResidentMb", "threads"}. A visit's artReadyMs runs
    //   from the end of its first frame to the end of the first frame with no art pending.
    std::string ToJson() const;

    // Resident memory of this process now, and the most it has held so far (0 where unknown).
    static double ResidentMegabytes();
    static double PeakResidentMegabytes();
    // Threads of this process now (0 where unknown).
    static int Threads();

  private:
    struct Stats {
        std::vector<float> intervals;
        std::vector<std::pair<float, float>> late; // seconds into the visit, milliseconds
        long long frames = 0;                      // frames worked on
        double busyTotal = 0, busyWorst = 0;
        double buildWorst = 0;
        bool built = false;
    };
    struct Visit {
        std::string scene;
        long long frames = 0;
        double residentMb = 0, peakMb = 0;
        double startMs = 0, artReadyMs = -1;
    };
    struct Touch {
        std::string scene, what;
        double atMs = 0;
        long long frames = 0, over17 = 0;
        double busyWorst = 0, shownWorst = 0;
    };
    std::map<std::string, Stats> scenes;
    std::vector<Visit> visits;
    std::vector<Touch> actions;
};

} // namespace platform
