/*
 * Collects frame timings and memory figures while the game runs and writes them out as one JSON
 * text. Worked and Shown feed per-scene totals; Worked also opens and extends visits, and both add
 * to the latest touch that Action recorded. Shown and ToJson date events by searching the visits
 * backwards, so the times passed to these methods must come from the same clock. The process
 * figures are read directly from the system on Linux.
 */
#include "platform/driver/FrameProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/core/JsonText.h"

namespace platform {

void FrameProfile::Worked(const std::string& scene, double busyMs, double residentMb, double atMs,
                          bool artPending) {
    Stats& s = scenes[scene];
    ++s.frames;
    s.busyTotal += busyMs;
    s.busyWorst = std::max(s.busyWorst, busyMs);
    // A visit opens when the scene differs from that of the last visit, so a scene followed by
    // itself continues the same one. Its start is the end of its first frame, and -1 marks art
    // that is not ready yet.
    if (visits.empty() || visits.back().scene != scene) visits.push_back({scene, 0, 0, 0, atMs, -1});
    Visit& v = visits.back();
    ++v.frames;
    // Set once per visit. With nothing pending on the first frame the result is 0; if art stays
    // pending throughout, -1 remains and is what the report shows.
    if (v.artReadyMs < 0 && !artPending) v.artReadyMs = atMs - v.startMs;
    v.residentMb = residentMb;
    v.peakMb = std::max(v.peakMb, residentMb);
    // Frames before the first touch belong to no action.
    if (!actions.empty()) {
        ++actions.back().frames;
        actions.back().busyWorst = std::max(actions.back().busyWorst, busyMs);
    }
}

void FrameProfile::Action(const std::string& scene, const std::string& what, double atMs) {
    actions.push_back({scene, what, atMs});
}

void FrameProfile::Shown(const std::string& scene, double ms, bool building, double atMs) {
    Stats& s = scenes[scene];
    // A building interval is kept apart, so it affects neither the mean, the percentile, the late
    // list nor the current touch.
    if (building) {
        s.built = true;
        s.buildWorst = std::max(s.buildWorst, ms);
        return;
    }
    s.intervals.push_back(float(ms));
    if (!actions.empty()) {
        actions.back().shownWorst = std::max(actions.back().shownWorst, ms);
        if (ms > kLateMs) ++actions.back().over17;
    }
    if (ms <= kLateMs) return;
    // Without a visit of this scene the raw clock time stands in. The search runs backwards
    // because the newest visit may already be that of another scene. A visit begun at 12000 ms and
    // a late frame at 14500 ms give 2.5 seconds.
    double since = atMs;
    for (auto v = visits.rbegin(); v != visits.rend(); ++v)
        if (v->scene == scene) {
            since = atMs - v->startMs;
            break;
        }
    const std::pair<float, float> entry{float(since / 1000.0), float(ms)};
    if (s.late.size() < kLateKept) {
        s.late.push_back(entry);
        return;
    }
    // Full: the latest frame takes the place of the least late one, when it is later.
    auto least = std::min_element(s.late.begin(), s.late.end(),
                                  [](const auto& a, const auto& b) { return a.second < b.second; });
    // The newcomer takes over the slot of the one it replaces, so a full list is no longer in time
    // order. An equally late frame is dropped.
    if (least->second < entry.second) *least = entry;
}

double FrameProfile::ResidentMegabytes() {
#if defined(__linux__)
    // The second number in statm is the resident size in pages: 25600 pages of 4096 bytes make 100
    // MB.
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long pages = 0, resident = 0;
    const bool read = std::fscanf(f, "%ld %ld", &pages, &resident) == 2;
    std::fclose(f);
    return read ? double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
#else
    return 0;
#endif
}

double FrameProfile::PeakResidentMegabytes() {
#if defined(__linux__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
#else
    return 0;
#endif
}

int FrameProfile::Threads() {
#if defined(__linux__)
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    int threads = 0;
    // Lines that do not begin with the label convert nothing, so the loop reads on until one
    // yields a number; without one the count stays 0.
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "Threads: %d", &threads) == 1) break;
    std::fclose(f);
    return threads;
#else
    return 0;
#endif
}

std::string FrameProfile::ToJson() const {
    std::string out = "{\"frameTimes\": {";
    bool first = true;
    for (const auto& [name, s] : scenes) {
        // Sorting a copy leaves the recorded order alone and lets the percentile, the worst value
        // and the over-limit counts be read by position.
        std::vector<float> sorted = s.intervals;
        std::sort(sorted.begin(), sorted.end());
        double total = 0;
        for (float v : sorted)
            total += v;
        const std::size_t n = sorted.size();
        // upper_bound finds the first value strictly above the limit, so an interval of exactly 17
        // ms is not counted, in line with Shown.
        auto over = [&](double ms) {
            return long(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), float(ms)));
        };
        // The value 99 in 100 intervals stay within.
        const double p99 = n ? sorted[std::size_t(std::ceil(0.99 * double(n))) - 1] : 0.0;
        // "frames" here counts presented intervals without the building ones, while busyMeanMs
        // divides by the frames worked on; the two counts can differ.
        char buf[400];
        std::snprintf(
            buf, sizeof buf,
            "{\"frames\": %zu, \"meanMs\": %.3f, \"p99Ms\": %.3f, \"worstMs\": %.3f, \"over17ms\": %ld, "
            "\"over33ms\": %ld, \"busyMeanMs\": %.3f, \"busyWorstMs\": %.3f",
            n, n ? total / double(n) : 0.0, p99, n ? double(sorted.back()) : 0.0, over(kLateMs),
            over(2 * kBudgetMs), s.frames ? s.busyTotal / double(s.frames) : 0.0, s.busyWorst);
        out += (first ? "" : ", ") + engine::JsonText::Quoted(name) + ": " + buf;
        if (s.built) {
            std::snprintf(buf, sizeof buf, ", \"buildMs\": %.3f", s.buildWorst);
            out += buf;
        }
        out += ", \"late\": [";
        for (std::size_t i = 0; i < s.late.size(); ++i) {
            std::snprintf(buf, sizeof buf, "%s[%.2f, %.1f]", i ? ", " : "", double(s.late[i].first),
                          double(s.late[i].second));
            out += buf;
        }
        out += "]}";
        first = false;
    }
    out += "}, \"visits\": [";
    first = true;
    for (const Visit& v : visits) {
        char buf[300];
        std::snprintf(buf, sizeof buf,
                      "{\"scene\": %s, \"frames\": %lld, \"residentMb\": %.1f, \"peakResidentMb\": %.1f, "
                      "\"artReadyMs\": %.1f}",
                      engine::JsonText::Quoted(v.scene).c_str(), v.frames, v.residentMb, v.peakMb,
                      v.artReadyMs);
        out += (first ? "" : ", ") + std::string(buf);
        first = false;
    }
    out += "], \"actions\": [";
    first = true;
    for (const Touch& t : actions) {
        // Takes the latest visit of the scene that had begun by the time of the touch. With visits
        // starting at 1000 and 9000 ms, a touch at 4000 ms belongs to the first and is reported at
        // 3.00 s.
        double since = t.atMs;
        for (auto v = visits.rbegin(); v != visits.rend(); ++v)
            if (v->scene == t.scene && v->startMs <= t.atMs) {
                since = t.atMs - v->startMs;
                break;
            }
        char buf[200];
        std::snprintf(buf, sizeof buf,
                      ", \"atS\": %.2f, \"frames\": %lld, \"busyWorstMs\": %.1f, \"shownWorstMs\": %.1f, "
                      "\"over17ms\": %lld}",
                      since / 1000.0, t.frames, t.busyWorst, t.shownWorst, t.over17);
        out += std::string(first ? "" : ", ") + "{\"scene\": " + engine::JsonText::Quoted(t.scene) +
               ", \"what\": " + engine::JsonText::Quoted(t.what) + buf;
        first = false;
    }
    // Both figures are read as the report is written, so they describe the process at that moment.
    char peak[96];
    std::snprintf(peak, sizeof peak, "], \"peakResidentMb\": %.1f, \"threads\": %d}", PeakResidentMegabytes(),
                  Threads());
    return out + peak;
}

} // namespace platform
