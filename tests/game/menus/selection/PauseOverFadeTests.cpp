#include <doctest/doctest.h>

#include "SelectionFixture.h"
#include "engine/time/Time.h"
#include "game/core/ScreenFader.h"

using namespace seltest;

// The girl selection's pause panel and the activity selection's video question both stop game
// time. Opened while the scene is still fading in, they must not stay under the veil.
TEST_CASE("a pause or video question opened during the fade-in leaves the scene uncovered") {
    struct Case {
        int scene;
        const char* opener; // what the player taps
        const char* shown;  // what it opens
    };
    for (Case c : {Case{5, "SettingButton", "SettingsPanel"}, Case{1, "VideoAdButton0", "VideoAdPopUp"}}) {
        CAPTURE(c.opener);
        SelectionFixture f;
        f.Open(c.scene);
        f.Seconds(0.2f);
        f.Tap(c.opener);
        REQUIRE(f.Shown(c.shown));
        REQUIRE(Time::timeScale() == 0);
        REQUIRE(ScreenFader::instance->alpha() > 0.5f);
        f.Seconds(1.25f);
        CHECK(ScreenFader::instance->alpha() == 0);
        CHECK(f.Shown(c.shown)); // still paused, now in full view
        CHECK(Time::timeScale() == 0);
    }
}
