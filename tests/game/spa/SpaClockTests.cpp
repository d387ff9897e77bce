/*
 * Checks the timed parts of the spa: the clock of step 7 and its skip button, the strip countdown
 * of step 10, the end of the wash and the exit through the next button. Each test opens a fresh
 * fixture, lets a bot play up to the step it needs, then advances frames itself so that the bot
 * does not cut the wait short. Times are measured by counting frames, 60 to the second, and sounds
 * through the recording audio backend.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingScene.h"
#include "tests/game/spa/SpaBot.h"

using namespace engine;
using namespace game;

namespace {
std::string Label(SpaScript& spa) {
    return spa.timer->GetComponent<Text>()->text;
}

// The count runs from the start of the recording, so a test that expects no further sound compares
// two readings.
int Plays(SpaFixture& f, const char* clip) {
    return f.audio.Count(AudioRecord::Kind::OneShot, clip);
}

// Every label the clock shows, in order, from its arrival to its end.
std::vector<std::string> ClockLabels(SpaFixture& f, SpaBot& bot) {
    SpaScript& spa = f.Spa();
    REQUIRE(bot.PlayUntil(7));
    std::vector<std::string> labels;
    // Runs plain frames because bot.Act() would tap the skip button as soon as it can be pressed
    // and lose the remaining labels. Ends when the step leaves 7, or after 3600 frames.
    for (int i = 0; i < 60 * 60 && SpaStep(spa) == 7; ++i) {
        f.Frame();
        // A label that stays up for many frames is kept once, and an empty text is not counted.
        if (!Label(spa).empty() && (labels.empty() || labels.back() != Label(spa)))
            labels.push_back(Label(spa));
    }
    return labels;
}
} // namespace

TEST_CASE(
    "the clock's labels for maxMinute 1 and 2: a minute off at the first tick, one leading zero below ten") {
    struct Case {
        int maxMinute;
        std::size_t labels; // one per tick plus the first
        std::vector<std::pair<std::size_t, const char*>> at;
    };
    // After the first label, entry i stands for the full count less i seconds: with maxMinute 2
    // the count is 90, so entry 20 is 70 s, or 1:10, and entry 90 is 0:00.
    const Case cases[] = {
        {1, 31, {{0, "1:30"}, {1, "0:29"}, {20, "0:10"}, {21, "0:09"}, {30, "0:00"}}},
        {2,
         91,
         {{0, "2:30"}, {1, "1:29"}, {20, "1:10"}, {21, "1:09"}, {30, "1:00"}, {31, "0:59"}, {90, "0:00"}}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.maxMinute);
        SpaFixture f;
        // The callback runs before the scene's first frame, so the value is in place when the
        // spa's Start runs.
        f.Open([&](SpaScript& spa) { spa.maxMinute = c.maxMinute; });
        SpaBot bot(f);
        std::vector<std::string> labels = ClockLabels(f, bot);
        REQUIRE(labels.size() == c.labels);
        for (auto [index, text] : c.at)
            CHECK(labels[index] == text);
        // The first label appears without a tick: 31 labels go with 30 ticks.
        CHECK(Plays(f, "tick") == int(c.labels) - 1);
        CHECK(Plays(f, "ring") == 1);
        CHECK(f.Spa().State().removeCucumber);
    }
}

TEST_CASE("the skip button comes at the 20-second mark, cannot be pressed while it grows, and skips at any "
          "second after") {
    for (int skipAt : {18, 9, 1}) {
        CAPTURE(skipAt);
        SpaFixture f;
        f.Open();
        SpaBot bot(f);
        SpaScript& spa = f.Spa();
        REQUIRE(bot.PlayUntil(7));
        while (spa.State().timeCount > 20 && SpaStep(spa) == 7)
            f.Frame();
        // The loop above also ends if the step changes, so the count itself has to be confirmed.
        REQUIRE(spa.State().timeCount == 20);
        CHECK(SpaFixture::Active("SkipButton"));
        CHECK_FALSE(SpaFixture::Interactable("SkipButton"));
        // Both conditions must hold: the second has come, and the button has finished growing and
        // takes a press.
        while (spa.State().timeCount > skipAt || !SpaFixture::Interactable("SkipButton"))
            f.Frame();
        f.Tap("SkipButton");
        const int ticks = Plays(f, "tick");
        const float hand = spa.State().z1;
        CHECK_FALSE(spa.State().startTimer);
        CHECK_FALSE(SpaFixture::Interactable("SkipButton"));
        f.Seconds(1.05f); // the button's last scale, then the clock's leave
        CHECK(spa.clock->transform()->position().y == doctest::Approx(8.f));
        CHECK_FALSE(SpaFixture::Active("SkipButton"));
        CHECK(spa.timer->GetComponent<Text>()->color.a == doctest::Approx(0.f));
        CHECK(spa.State().removeCucumber);
        CHECK(spa.State().tapCucumber);
        CHECK_FALSE(spa.State().stop);
        f.Seconds(2);
        CHECK(Plays(f, "tick") == ticks); // the running tick ended without effect
        // A clock that runs out rings once; a skipped one stays silent.
        CHECK(Plays(f, "ring") == 0);
        CHECK(spa.State().z1 == doctest::Approx(hand).epsilon(0.02)); // the hand stopped where it was
    }
}

TEST_CASE(
    "the strip countdown: with test 10 it shows 9 to 0 and ends 11 s after the landing; with 0 at once") {
    struct Case {
        int test;
        std::vector<std::string> shown;
        float seconds;
    };
    // The whole countdown lasts test + 1 seconds: 10 gives ten changes of text in 11 s, 0 gives
    // none in 1 s.
    const Case cases[] = {{10, {"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}, 11}, {0, {}, 1}};
    for (const Case& c : cases) {
        CAPTURE(c.test);
        SpaFixture f;
        f.Open([&](SpaScript& spa) { spa.test = c.test; });
        SpaBot bot(f);
        SpaScript& spa = f.Spa();
        REQUIRE(bot.PlayUntil(10));
        while (!spa.State().pattiBool && SpaStep(spa) == 10)
            bot.Act();
        REQUIRE(spa.State().pattiBool);
        CHECK(spa.pattiObj->activeSelf());
        CHECK(spa.State().stop);
        // The text already on display is the baseline, so only later changes are collected; with
        // test 0 the list stays empty.
        const std::string start = spa.pattiText->text;
        std::vector<std::string> shown;
        int frames = 0;
        while (!spa.nextButton->activeSelf() && frames < 60 * 20) {
            f.Frame();
            ++frames;
            if (spa.pattiText->text != (shown.empty() ? start : shown.back()))
                shown.push_back(spa.pattiText->text);
        }
        CHECK(shown == c.shown);
        // Approx scales its tolerance by one plus the larger value, so 11 s allows about 0.24 s
        // and 1 s about 0.04 s.
        CHECK(frames / 60.f == doctest::Approx(c.seconds).epsilon(0.02));
        CHECK_FALSE(spa.patti->activeSelf());
        CHECK_FALSE(spa.pattiObj->activeSelf());
        CHECK_FALSE(spa.blackHead->activeSelf());
        CHECK(f.log.Contains(std::to_string(c.test)));
        CHECK(spa.State().stop); // only the next button acts from here
    }
}

TEST_CASE("the end of the wash plays the end sound and burst, and vibrates unless vibration is off") {
    for (bool off : {false, true}) {
        CAPTURE(off);
        SpaFixture f;
        GameManager::disableVibration = off;
        f.Open();
        SpaBot bot(f);
        REQUIRE(bot.PlayUntil(10));
        f.Seconds(1.1f); // the shower goes home and away first
        CHECK(Plays(f, "fanfare") == 1);
        CHECK(f.Spa().endPS->isPlaying());
        CHECK(f.device.vibrationCount == (off ? 0 : 1));
    }
}

TEST_CASE(
    "the next button arms the interstitial and leaves after its shrink, 0.8 s and the fade for scene 1") {
    SpaFixture f;
    f.device.networkReachable = true;
    f.Open();
    SpaBot bot(f);
    REQUIRE(bot.PlayUntil(11));
    // Step 11 is reached before the button can be pressed.
    while (!SpaFixture::Interactable("NextButton"))
        f.Frame();
    f.Tap("NextButton");
    CHECK_FALSE(SpaFixture::Interactable("NextButton"));
    CHECK_FALSE(SpaFixture::Active("SettingButton"));
    CHECK(GameManager::showAds);
    int frames = 0;
    while (f.e.ActiveSceneName() == "3. Spa Scene" && frames < 600) {
        f.Frame();
        ++frames;
    }
    CHECK(f.e.ActiveSceneName() == LoadingScene::kSceneName);
    CHECK(LoadingScene::TargetSceneNumber() == 1);
    // 0.5 s of shrink, then 0.8 s and the fader's 0.8 s.
    CHECK(frames / 60.f == doctest::Approx(2.1f).epsilon(0.05));
}

TEST_CASE("the settings panel stops the clock, its hand and the strip countdown until it closes") {
    SpaFixture f;
    f.Open();
    SpaBot bot(f);
    SpaScript& spa = f.Spa();
    REQUIRE(bot.PlayUntil(7));
    // The step number turns 7 before the clock starts to run, and a pause before that would prove
    // nothing.
    while (!spa.State().startTimer)
        f.Frame();
    f.Seconds(1);
    f.Tap("SettingButton");
    REQUIRE(GameManager::gamePaused);
    const std::string label = Label(spa);
    const float hand = spa.minuteHand->transform()->eulerZ();
    const int ticks = Plays(f, "tick");
    f.Seconds(3);
    CHECK(Label(spa) == label);
    // Compared exactly, without Approx: a paused hand must not move at all.
    CHECK(spa.minuteHand->transform()->eulerZ() == hand);
    CHECK(Plays(f, "tick") == ticks);
    f.Tap("CrossButton");
    f.Seconds(1);
    CHECK(Label(spa) != label);
    CHECK(spa.minuteHand->transform()->eulerZ() != hand);

    REQUIRE(bot.PlayUntil(10));
    // Act() returns once its drag is released, so the loop stops right after the strip has landed.
    while (!spa.State().pattiBool && SpaStep(spa) == 10)
        bot.Act();
    f.Seconds(1.5f);
    const std::string digits = spa.pattiText->text;
    f.Tap("SettingButton");
    f.Seconds(3);
    CHECK(spa.pattiText->text == digits);
    f.Tap("CrossButton");
    // The digits change once a second, so 1.1 s is enough to cross a change.
    f.Seconds(1.1f);
    CHECK(spa.pattiText->text != digits);
}
