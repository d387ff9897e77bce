/*
 * Checks the grown-up check from its question up to the links it guards. The menu tests tap a
 * link's button, which brings up the gate and pauses the game, and AnswerGate then reads the open
 * question and presses its digits on the number pad. Whether a link got through is read from the
 * URLs the fixture's device has recorded. Wrong answers are remembered after a gate closes, so
 * GateFixture clears them before and after each test.
 */
#include <doctest/doctest.h>

#include <set>
#include <string>

#include "GateFixture.h"
#include "game/core/LoadingScene.h"
#include "game/gate/GateQuestion.h"
#include "game/services/GameConfig.h"

using namespace engine;
using namespace game;

TEST_CASE("the question is a sum in words whose answer takes three keys") {
    struct Case {
        int hundreds, rest;
        const char* words;
    };
    // The rests cover the different ways a number is worded: tens with a hyphen (46, 99), the
    // teens (11, 19) and a round ten without a hyphen (80).
    for (Case c : {Case{3, 46, "three hundred plus forty-six"}, Case{1, 11, "one hundred plus eleven"},
                   Case{7, 80, "seven hundred plus eighty"}, Case{9, 99, "nine hundred plus ninety-nine"},
                   Case{2, 19, "two hundred plus nineteen"}}) {
        GateQuestion q{c.hundreds, c.rest};
        CHECK(q.Words() == c.words);
        CHECK(q.AnswerDigits() == std::to_string(c.hundreds * 100 + c.rest));
    }
    // -1 and 100 lie just outside the two-digit range and give empty text rather than a wrong
    // word.
    CHECK(GateQuestion::NumberWords(-1).empty());
    CHECK(GateQuestion::NumberWords(100).empty());
    std::set<int> answers;
    for (int i = 0; i < 300; ++i) {
        const GateQuestion q = GateQuestion::Random();
        REQUIRE(q.Answer() >= 111);
        REQUIRE(q.Answer() <= 999);
        // Checked apart from the answer, whose range alone would let through 205, a rest of only
        // 5.
        REQUIRE(q.rest >= 11);
        answers.insert(q.Answer());
    }
    // Hundreds of 1 to 9 with rests of 11 to 99 make 9 * 89 = 801 questions. 300 even draws would
    // give about 250 different ones, so 200 leaves room for chance.
    CHECK(answers.size() > 200); // not a handful of questions to learn by heart
}

TEST_CASE("every link of the main menu waits for a grown-up's right answer") {
    struct Case {
        std::vector<const char*> taps; // what the player presses, in order
        bool firstRun;                 // the consent question is up
        std::string url;
    };
    const GameConfig& config = GameConfig::Get();
    const Case cases[] = {{{"RateUsButton"}, false, config.StoreWebLink()},
                          {{"PrivacyButton"}, false, config.PrivacyUrl()},
                          {{"ConsentPrivacyButton", "PrivacyReadButton"}, true, config.PrivacyUrl()}};
    for (const Case& c : cases) {
        CAPTURE(c.taps.back());
        GateFixture f;
        // OpenMenu alone leaves the consent question up, as on a first run; Menu stores the
        // consent first, so the menu's own buttons can be reached.
        if (c.firstRun)
            f.OpenMenu();
        else
            f.Menu();
        for (const char* tap : c.taps)
            f.Tap(tap);
        CHECK(f.Active(ParentalGate::kRootName));
        CHECK(f.Message().find("hundred plus") != std::string::npos);
        CHECK(GameManager::gamePaused);
        f.Tap(c.taps.back()); // behind the gate's backdrop: nothing
        f.Seconds(5);
        CHECK(f.device.openedUrls.empty());
        // The click is reported only once the answer is right, not when the button is pressed.
        CHECK(f.Reports("MainMenu", "RateUs", "RateUs Button Clicked") == 0);
        AnswerGate(f);
        CHECK(f.device.openedUrls == std::vector<std::string>{c.url});
        // The comparison on the right counts as 1 or 0: one report for the rate-us link, none for
        // the privacy ones.
        CHECK(f.Reports("MainMenu", "RateUs", "RateUs Button Clicked") == (c.url == config.StoreWebLink()));
        f.Frame();
        CHECK_FALSE(f.Active(ParentalGate::kRootName));
        CHECK_FALSE(GameManager::gamePaused);
    }
}

TEST_CASE("cancel, a wrong answer or leaving the scene open nothing; wrong answers rest the gate longer each "
          "time") {
    GateFixture f;
    f.Menu();
    f.Tap("RateUsButton");
    f.Tap(ParentalGate::kCancelName);
    f.Frame();
    CHECK_FALSE(f.Active(ParentalGate::kRootName));
    CHECK_FALSE(GameManager::gamePaused);

    f.Tap("RateUsButton");
    // A wrong answer changes only the last key: 346 is typed as 347, and 349 as 340.
    AnswerGate(f, false);
    CHECK(f.Message().find("try again") != std::string::npos);
    CHECK_FALSE(f.Active("ParentalGateKey1")); // no keys while it rests
    // The tolerance of one percent allows for the time that passes in the frames run by the taps.
    CHECK(ParentalGate::RestSecondsLeft() == doctest::Approx(ParentalGate::kFirstRest).epsilon(0.01));
    // Closing the gate must not end the rest, or cancelling and asking again would be a way round
    // it.
    f.Tap(ParentalGate::kCancelName);
    f.Tap("RateUsButton"); // asked again during the rest: still resting
    CHECK(f.Message().find("try again") != std::string::npos);
    f.Seconds(ParentalGate::kFirstRest);
    CHECK(f.Message().find("hundred plus") != std::string::npos); // the rest is over: a new question
    AnswerGate(f, false);
    CHECK(ParentalGate::RestSecondsLeft() == doctest::Approx(2 * ParentalGate::kFirstRest).epsilon(0.01));
    f.Seconds(2 * ParentalGate::kFirstRest + 0.1f);
    AnswerGate(f); // right: the rests start again from the shortest
    CHECK(f.device.openedUrls.size() == 1);
    f.Frame();
    f.Tap("RateUsButton");
    AnswerGate(f, false);
    CHECK(ParentalGate::RestSecondsLeft() == doctest::Approx(ParentalGate::kFirstRest).epsilon(0.01));
    f.Tap(ParentalGate::kCancelName);
    ParentalGate::ResetForTests();

    f.Tap("RateUsButton");
    REQUIRE(f.Active(ParentalGate::kRootName));
    // The game was paused by the gate, so the gate has to lift the pause when its scene goes, or
    // the next scene would start paused.
    LoadingScene::LoadScene(5); // the scene goes with the gate up
    f.Frames(2);
    CHECK_FALSE(ParentalGate::IsOpen());
    CHECK_FALSE(GameManager::gamePaused);
    // Still the one link from the right answer above.
    CHECK(f.device.openedUrls.size() == 1);
}

TEST_CASE("the gate fits the screen at 4:3, 16:9 and 20:9") {
    // With the fixture's height of 1080, these widths give the three shapes in turn.
    for (int width : {1440, 1920, 2400}) {
        CAPTURE(width);
        GateFixture f(width);
        f.Menu();
        f.Tap("RateUsButton");
        for (const char* part :
             {"ParentalGatePanel", ParentalGate::kCancelName, "ParentalGateKey1", "ParentalGateKey0"}) {
            CAPTURE(part);
            const Rect r = f.ScreenRectOf(part);
            CHECK(r.x >= 0);
            CHECK(r.xMax() <= float(width));
            CHECK(r.y >= 0);
            CHECK(r.yMax() <= 1080);
        }
    }
}
