/*
 * Feeds made-up frames to FrameProfile and reads the report back from its JSON. Worked records a
 * frame's busy time, memory, moment and whether art is still loading; Shown records the interval
 * between presented frames, whether it built a scene, and its moment. Action starts a new group to
 * which the following frames belong. Times are passed in as plain milliseconds, so the expected
 * numbers can be worked out by hand.
 */
#include <doctest/doctest.h>

#include <string>

#include "platform/driver/FrameProfile.h"

using platform::FrameProfile;

namespace {
// The number after `"key": ` in the first object named `scene`.
double Field(const std::string& json, const std::string& scene, const std::string& key) {
    // The opening brace is part of the search, so the name must be a key that holds an object, not
    // a string value elsewhere.
    const std::size_t at = json.find("\"" + scene + "\": {");
    REQUIRE(at != std::string::npos);
    const std::size_t k = json.find("\"" + key + "\": ", at);
    REQUIRE(k != std::string::npos);
    // The key must lie before the object's closing brace; otherwise a key absent from this scene
    // would be read from a later one.
    REQUIRE(k < json.find('}', at));
    // The 4 skips the two quotes, the colon and the space; stod then stops at the comma or brace
    // after the number.
    return std::stod(json.substr(k + key.size() + 4));
}
} // namespace

TEST_CASE("frame times: intervals between presented frames per scene, the p99 and the building frame apart") {
    FrameProfile p;
    // 199 frames on time and two stalls in the spa; the frame in which the next scene is built
    // counts for the spa's building frame, not its play.
    p.Worked("spa", 3, 100, 10000);
    for (int i = 0; i < 199; ++i)
        p.Shown("spa", 16.7, false);
    p.Shown("spa", 40, false, 12500);
    p.Shown("spa", 25, false, 13000);
    p.Shown("spa", 90, true);
    // With the call at the top, the busy times are 3, 3 and 12, so the mean is 6 and the worst 12.
    // They are counted apart from the 201 shown intervals.
    for (int i = 0; i < 2; ++i)
        p.Worked("spa", i == 1 ? 12 : 3, 100 + i);
    p.Worked("menu", 2, 80);
    p.Shown("menu", 16.7, false);
    const std::string json = p.ToJson();
    CHECK(Field(json, "spa", "frames") == 201);
    CHECK(Field(json, "spa", "worstMs") == doctest::Approx(40));
    // 201 intervals: the 99th percentile is the third largest.
    CHECK(Field(json, "spa", "p99Ms") == doctest::Approx(16.7));
    // The 40 and 25 ms frames. The 90 ms building frame is left out here, as it is from the worst
    // time.
    CHECK(Field(json, "spa", "over17ms") == 2);
    CHECK(Field(json, "spa", "over33ms") == 1);
    CHECK(Field(json, "spa", "buildMs") == doctest::Approx(90));
    CHECK(Field(json, "spa", "busyWorstMs") == doctest::Approx(12));
    CHECK(Field(json, "spa", "busyMeanMs") == doctest::Approx(6));
    // The late frames with the moment in the visit they came.
    CHECK(json.find("\"late\": [[2.50, 40.0], [3.00, 25.0]]") != std::string::npos);
    // The menu had no building frame, so its object must leave the key out altogether.
    const std::size_t menu = json.find("\"menu\": {\"frames\": 1,");
    REQUIRE(menu != std::string::npos);
    CHECK(json.substr(menu, json.find('}', menu) - menu).find("buildMs") == std::string::npos);
}

TEST_CASE("frame times: of more late frames than are kept, the longest stay") {
    FrameProfile p;
    p.Shown("dress-up", 500, false, 1000);
    // With the 500 and 300 ms frames, 52 more are late than can be kept. These run from 20 to 26
    // ms, a seventh of them 20, so all the 20s are dropped as long as kLateKept is at most 314.
    for (std::size_t i = 0; i < FrameProfile::kLateKept + 50; ++i)
        p.Shown("dress-up", 20 + double(i % 7), false, 2000);
    p.Shown("dress-up", 300, false, 3000);
    const std::string json = p.ToJson();
    CHECK(json.find("[1.00, 500.0]") != std::string::npos);
    CHECK(json.find("[3.00, 300.0]") != std::string::npos);
    CHECK(json.find("20.0]") == std::string::npos); // the shortest went first
}

TEST_CASE("frame times: each visit of a scene keeps its memory at its last frame, its peak, and when its "
          "art was ready") {
    FrameProfile p;
    // The last argument says that art is still loading. The first menu visit never loads, so its
    // art is ready at 0. The makeover starts at 2000 and first has its art at 2250, which gives
    // 250. The second menu visit ends while loading, which is reported as -1.
    p.Worked("menu", 1, 100, 1000, false);
    p.Worked("menu", 1, 112, 1016, false);
    p.Worked("makeover", 1, 300, 2000, true);
    p.Worked("makeover", 1, 414, 2016, true);
    p.Worked("makeover", 1, 400, 2250, false);
    p.Worked("makeover", 1, 400, 2266, true); // a later request does not count
    p.Worked("menu", 1, 120, 3000, true);
    const std::string json = p.ToJson();
    // Cuts off what comes before the visits, so that the search below cannot match the per-scene
    // part.
    const std::string visits = json.substr(json.find("\"visits\""));
    CHECK(
        visits.find("{\"scene\": \"menu\", \"frames\": 2, \"residentMb\": 112.0, \"peakResidentMb\": 112.0, "
                    "\"artReadyMs\": 0.0}, {\"scene\": \"makeover\", \"frames\": 4, \"residentMb\": 400.0, "
                    "\"peakResidentMb\": 414.0, \"artReadyMs\": 250.0}, {\"scene\": \"menu\", \"frames\": 1, "
                    "\"residentMb\": 120.0, \"peakResidentMb\": 120.0, \"artReadyMs\": -1.0}]") !=
        std::string::npos);
#if defined(__linux__)
    CHECK(FrameProfile::ResidentMegabytes() > 1);
    // The two values are read by separate calls, so a megabyte of slack allows for a change in
    // between.
    CHECK(FrameProfile::PeakResidentMegabytes() >= FrameProfile::ResidentMegabytes() - 1);
    CHECK(FrameProfile::Threads() >= 1);
#endif
}

TEST_CASE("frame times: the frames after a player's touch are its own until the next touch") {
    FrameProfile p;
    p.Worked("dress-up", 2, 100, 1000);
    p.Shown("dress-up", 16.7, false, 1000);
    p.Shown("dress-up", 90, false, 1010); // before any touch: in no action
    // Moments count from the visit's first frame at 1000, so this touch at 3000 is at 2.00 s. It
    // owns the next two shown frames, of which just the 30 ms one is over 17 ms.
    p.Action("dress-up", "line 34: tap Item3", 3000);
    p.Worked("dress-up", 4, 100, 3016);
    p.Worked("dress-up", 12, 100, 3033);
    p.Shown("dress-up", 30, false, 3033);
    p.Shown("dress-up", 16.7, false, 3050);
    p.Action("dress-up", "line 39: tap Category1", 4000);
    p.Worked("dress-up", 3, 100, 4016);
    p.Shown("dress-up", 16.7, false, 4016);
    const std::string json = p.ToJson();
    CHECK(
        json.find("\"actions\": [{\"scene\": \"dress-up\", \"what\": \"line 34: tap Item3\", \"atS\": 2.00, "
                  "\"frames\": 2, \"busyWorstMs\": 12.0, \"shownWorstMs\": 30.0, \"over17ms\": 1}, "
                  "{\"scene\": \"dress-up\", \"what\": \"line 39: tap Category1\", \"atS\": 3.00, "
                  "\"frames\": 1, \"busyWorstMs\": 3.0, \"shownWorstMs\": 16.7, \"over17ms\": 0}]") !=
        std::string::npos);
}
