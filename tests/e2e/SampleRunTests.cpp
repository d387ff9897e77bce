/*
 * Runs the built applications to their end and judges them from outside, by exit code, printed
 * text and the files they leave behind. Each case takes a folder from e2e::FreshDir, hands it to
 * the application on the command line, and afterwards reads screenshots, log or state back from
 * it. The cases cover a full play of the sample scene, failing scripts and arguments, the demo
 * mode without a script, and several window shapes. Pixel positions are worked out from the
 * scene's geometry, so moving an object in the scene or resizing the window means recomputing
 * them.
 */
#include <doctest/doctest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/E2eSupport.h"

namespace {
const std::string kApp = PETAL_FIXTURE_APP;
const std::string kScript = std::string(PETAL_E2E_DIR) + "/sample.txt";
// Colours are written 0xRRGGBB, the form the pictures are compared in.
constexpr std::uint32_t kBackground = 0xfff7ee;

// A plain, case-sensitive substring search, so an expected message may leave out what varies, such
// as the folder in front of "bad.txt:2:".
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
} // namespace

TEST_CASE("the sample scene played headless: pixels, log and sounds") {
    std::string dir = e2e::FreshDir("sample");
    auto r =
        e2e::Run({kApp, "--headless", "--script", kScript, "--demo-dir", dir, "--data-dir", dir + "/data",
                  "--log", dir + "/log.txt", "--dump-state", dir + "/state.json", "--seed", "7"});
    // doctest prints this only if a later assertion in the scope fails, so it has to stand before
    // the REQUIRE it explains.
    INFO(r.err);
    REQUIRE(r.exitCode == 0);

    e2e::Picture start, end;
    REQUIRE(start.Load(dir + "/start.png"));
    REQUIRE(end.Load(dir + "/end.png"));
    CHECK(start.width == 1280);
    CHECK(start.height == 720);

    // The tile's skin key (#ffdcc7) is drawn in the substituted blue, where the sprite lies
    // (x 280..424, y 216..360), around its plum dot.
    CHECK(end.At(290, 226) == 0x3366cc);
    // Both sample points lie 10 pixels inside opposite corners of the sprite: 280 + 10, 216 + 10
    // and 424 - 10, 360 - 10.
    CHECK(end.At(414, 350) == 0x3366cc);
    // A region excludes its right and bottom edges, as the 80 * 80 expected for 600..680 by
    // 104..184 below shows.
    CHECK(end.Count(280, 216, 424, 360, 0xffdcc7, 8) == 0);
    // Ten pixels left of the sprite the background is untouched, so the blue does not spill over
    // its edge.
    CHECK(end.At(270, 226) == kBackground);
    // The middle of the sprite, (280 + 424) / 2 and (216 + 360) / 2, where the dot keeps its own
    // colour.
    CHECK(end.At(352, 288) == 0x5b3352);

    // The button's label: white letters inside the pink plate's text area.
    const int white = end.Count(560, 530, 720, 590, 0xffffff, 12);
    // A lower bound, not an exact count, leaves room for small changes in how the letters are
    // drawn; the area holds 160 * 60 = 9600 pixels.
    CHECK(white > 400);
    CHECK(end.Count(490, 520, 790, 600, 0xff8fb8, 40) > 2000);

    // The heart was tweened from x 784 to x 1000 (2 to 5 world units right of centre).
    CHECK(start.Count(770, 200, 800, 232, 0xff8fb8, 60) > 100);
    // One world unit is 72 pixels here: 640 + 2 * 72 = 784 and 640 + 5 * 72 = 1000. An empty
    // starting place shows that the heart moved and was not drawn twice.
    CHECK(end.Count(770, 200, 800, 232, 0xff8fb8, 60) == 0);
    CHECK(end.Count(986, 200, 1016, 232, 0xff8fb8, 60) > 100);

    // The flower was dragged from the centre onto the star at (4, -2): 928, 504.
    CHECK(start.Count(625, 345, 655, 375, 0xffd35a, 50) > 20);
    // World y points up and pixel y down, so (4, -2) lands at 640 + 4 * 72 = 928 and 360 + 2 * 72
    // = 504.
    CHECK(end.Count(625, 345, 655, 375, 0xffd35a, 50) == 0);
    CHECK(end.Count(913, 490, 943, 520, 0xffd35a, 50) > 20);

    // The missing and the broken drawing draw nothing where they stand (0, 3): 640, 144.
    CHECK(end.Count(600, 104, 680, 184, kBackground, 0) == 80 * 80);

    std::string log = e2e::ReadFile(dir + "/log.txt");
    // Unusable art is reported but does not end the run, which has already returned 0. The two
    // messages tell an absent file from an unreadable one.
    CHECK(
        Has(log, "art file " + std::string(PETAL_SOURCE_DIR) + "/tests/fixtures/art/missing.svg is missing"));
    CHECK(Has(log, "art file " + std::string(PETAL_SOURCE_DIR) +
                       "/tests/fixtures/art/broken.svg is not a usable SVG"));
    CHECK(Has(log, "sample: button pressed"));
    CHECK(Has(log, "sample: dropped on target"));

    std::string state = e2e::ReadFile(dir + "/state.json");
    CHECK(Has(state, "\"activeScene\": \"Sample\""));
    // The closing bracket is part of the match, so a second sound in the list would fail the
    // check.
    CHECK(Has(state, "\"soundsPlayed\": [\"beep\"]"));
}

TEST_CASE("bad scripts and bad command lines end with a clear reason and their own exit code") {
    std::string dir = e2e::FreshDir("bad-input");
    struct Case {
        const char* script; // empty: no script
        std::vector<std::string> extra;
        // 1 stands for a script that fails or cannot be read, 2 for a bad command line, 3 for a
        // run cut off by --max-seconds.
        int code;
        const char* message;
    };
    // Script lines count from 1: "teleport" stands on the second line and is reported as
    // bad.txt:2. The command-line cases use a valid script, so the error can only come from their
    // arguments.
    const Case cases[] = {
        {"wait 0.1\nteleport Home\n", {}, 1, "bad.txt:2: unknown command \"teleport\""},
        {"wait-until Nowhere 0.25\n",
         {},
         1,
         "bad.txt:1: wait-until: timed out after 0.25 s waiting for \"Nowhere\""},
        {"expect-scene \"1. Main Menu Scene\"\n",
         {},
         1,
         "bad.txt:1: expect-scene: expected the scene \"1. Main Menu Scene\", the active one is \"Sample\""},
        {"wait 30\n", {"--max-seconds", "1"}, 3, "bad.txt:1: wait: stopped after 1 s (--max-seconds)"},
        {"quit\n", {"--scene", "Nope"}, 2, "--scene \"Nope\" is not a scene; the scenes are \"Sample\""},
        {"quit\n", {"--size", "huge"}, 2, "--size wants WxH"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.script);
        e2e::WriteFile(dir + "/bad.txt", c.script);
        std::vector<std::string> args = {kApp,         "--headless", "--script", dir + "/bad.txt",
                                         "--data-dir", dir + "/data"};
        // The case's own arguments follow the shared ones; an empty list leaves the command line
        // as it is.
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        auto r = e2e::Run(args);
        CHECK(r.exitCode == c.code);
        CHECK(Has(r.err, c.message));
    }
    // none.txt is never written, so this run fails on opening the script.
    auto missing = e2e::Run({kApp, "--headless", "--script", dir + "/none.txt", "--data-dir", dir + "/data"});
    CHECK(missing.exitCode == 1);
    CHECK(Has(missing.err, "none.txt: cannot read the script"));
}

TEST_CASE("the headless demo plays every script of scripts/ and says where the screenshots went") {
    std::string dir = e2e::FreshDir("demo");
    // Without --script the application picks the scripts itself and gives each one a folder named
    // after it, hence dir/sample below.
    auto r = e2e::Run({PETAL_GAME_APP, "--headless", "--demo-dir", dir});
    INFO(r.out, r.err);
    CHECK(r.exitCode == 0);
    CHECK(Has(r.out, "Screenshots went to " + dir));
    CHECK(Has(r.out, "sample"));
    CHECK(std::filesystem::exists(dir + "/sample/loading.png"));
    CHECK(std::filesystem::exists(dir + "/sample/main-menu.png"));
    CHECK(std::filesystem::exists(dir + "/sample/log.txt"));
}

TEST_CASE("from 4:3 to 20:9 the button stays on screen, keeps its label and takes presses") {
    // The screenshot comes before the tap, so it shows the button at rest. The expect-log steps
    // put the press and the drop under the exit code check.
    const char* script =
        "wait-frames 2\nscreenshot s.png\ntap PlayButton\nexpect-log \"sample: button pressed\"\n"
        "drag Dragger Target 8\nexpect-log \"sample: dropped on target\"\nquit\n";
    struct Size {
        int w, h;
    };
    // 960x720 and 1280x960 are 4:3, 1600x720 is 20:9 and 1920x1080 is 16:9.
    for (Size s : {Size{960, 720}, Size{1600, 720}, Size{1920, 1080}, Size{1280, 960}}) {
        CAPTURE(s.w);
        CAPTURE(s.h);
        std::string dir = e2e::FreshDir("aspect-" + std::to_string(s.w) + "x" + std::to_string(s.h));
        e2e::WriteFile(dir + "/a.txt", script);
        auto r = e2e::Run({kApp, "--headless", "--script", dir + "/a.txt", "--demo-dir", dir, "--data-dir",
                           dir + "/data", "--size", std::to_string(s.w) + "x" + std::to_string(s.h)});
        INFO(r.err);
        REQUIRE(r.exitCode == 0);
        e2e::Picture p;
        REQUIRE(p.Load(dir + "/s.png"));
        CHECK(p.width == s.w);
        CHECK(p.height == s.h);
        // The plate sits 300 canvas units below the centre; a canvas unit is h/1080 pixels.
        const float unit = float(s.h) / 1080.f;
        // At 1600x720 a unit is 2/3 pixel, which puts the label's centre at 800, 360 + 200 = 560
        // and makes the searched area 53 pixels wide and 20 high to each side.
        const int cx = s.w / 2, cy = s.h / 2 + int(300 * unit);
        const int hw = int(80 * unit), hh = int(30 * unit);
        // The letters' area grows with the square of the unit: 400 pixels are needed at height
        // 1080, 177 at height 720.
        CHECK(p.Count(cx - hw, cy - hh, cx + hw, cy + hh, 0xffffff, 12) > int(400 * unit * unit));
    }
}
