/*
 * Feeds argument lists straight to ParseAppOptions and checks the result, which carries both the
 * parsed options and an error text. An empty error means that the options may be used, so the
 * tests of good command lines require that first. Bad command lines are kept in a table of
 * arguments and the message each must produce. FixedStep is not an option itself but follows from
 * the others: a script turns it on, and --paced turns it off again.
 */
#include <doctest/doctest.h>

#include "platform/app/AppOptions.h"

using platform::NetworkOverride;
using platform::ParseAppOptions;

TEST_CASE("the command line sets every option the app and the game read") {
    auto r = ParseAppOptions({"--headless",
                              "--script",
                              "scripts/spa.txt",
                              "--data-dir",
                              "/tmp/d",
                              "--log",
                              "l.txt",
                              "--seed",
                              "42",
                              "--size",
                              "1024x768",
                              "--scene",
                              "1. Main Menu Scene",
                              "--dump-state",
                              "s.json",
                              "--max-seconds",
                              "90",
                              "--ads",
                              "fail-show",
                              "--ad-seconds",
                              "0.5",
                              "--offline",
                              "--demo-dir",
                              "out"});
    REQUIRE(r.error.empty());
    const auto& o = r.options;
    CHECK(o.headless);
    CHECK(o.scriptPath == "scripts/spa.txt");
    CHECK(o.dataDir == "/tmp/d");
    CHECK(o.logFile == "l.txt");
    // A seed number alone cannot tell whether one was asked for, so the flag is checked apart from
    // the value.
    CHECK(o.hasSeed);
    CHECK(o.seed == 42);
    CHECK(o.width == 1024);
    CHECK(o.height == 768);
    CHECK(o.firstScene == "1. Main Menu Scene");
    CHECK(o.dumpStatePath == "s.json");
    CHECK(o.maxSeconds == 90);
    CHECK(o.adsMode == "fail-show");
    // 0.5 has an exact binary form, so comparing with == is sound here.
    CHECK(o.adSeconds == 0.5);
    CHECK(o.network == NetworkOverride::Offline);
    CHECK(o.demoDir == "out");
    // Holds because a script is given without --paced.
    CHECK(o.FixedStep());
}

TEST_CASE("defaults: a 1280x720 window on the real clock, normal ads closing after 2 s") {
    auto r = ParseAppOptions({});
    REQUIRE(r.error.empty());
    CHECK_FALSE(r.options.headless);
    CHECK(r.options.width == 1280);
    CHECK(r.options.height == 720);
    CHECK(r.options.adsMode == "normal");
    CHECK(r.options.adSeconds == 2);
    CHECK(r.options.network == NetworkOverride::Auto);
    CHECK_FALSE(r.options.FixedStep());
    // The script alone is enough for fixed steps; --headless is not needed.
    CHECK(ParseAppOptions({"--script", "a.txt"}).options.FixedStep());
    CHECK(ParseAppOptions({"--online"}).options.network == NetworkOverride::Online);
    // A paced script runs on the real clock, as a window does.
    auto paced = ParseAppOptions({"--headless", "--script", "a.txt", "--paced", "--profile-frames"});
    REQUIRE(paced.error.empty());
    CHECK(paced.options.paced);
    CHECK(paced.options.profileFrames);
    CHECK_FALSE(paced.options.FixedStep());
}

TEST_CASE("a bad command line is an error naming the problem, never a crash") {
    // One bad command line and a piece of the message it must give. args must hold at least one
    // word, since front and back are read below, and error must not be empty, since an empty
    // string is found in any message.
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Zero is refused for --max-seconds but is within range for --ad-seconds, where -1 is the
    // failing case. Several values are ones a plain C conversion would accept: strtod reads "nan"
    // as a number, "0x1p3" as 8 and "1e999" as infinity, and strtoul wraps "-3" round to a huge
    // number. The 23-digit seed is too long for 64 bits, whose largest value has 20 digits.
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--script"}, "--script needs a value"},
        {{"--size", "800"}, "--size wants WxH"},
        {{"--size", "0x600"}, "--size wants WxH"},
        {{"--size", "99999x600"}, "--size wants WxH"},
        {{"--size", "-5x600"}, "--size wants WxH"},
        {{"--seed", "abc"}, "--seed wants a whole number"},
        {{"--seed", "-3"}, "--seed wants a whole number"},
        {{"--max-seconds", "0"}, "--max-seconds wants a positive number"},
        {{"--max-seconds", "nan"}, "--max-seconds wants a positive number"},
        {{"--ad-seconds", "-1"}, "--ad-seconds wants a number >= 0"},
        {{"--ads", "sometimes"}, "--ads wants normal, nofill, fail-show or slow"},
        {{"--lang", "nl"}, "--lang wants one of en, es, fr, de, it, pt-BR, ru, tr, not \"nl\""},
        {{"--lang"}, "--lang needs a value"},
        // What the C library's number readers let through, and a person never means.
        {{"--size", "+100x100"}, "--size wants WxH"},
        {{"--size", " 100x100"}, "--size wants WxH"},
        {{"--size", "100x 100"}, "--size wants WxH"},
        {{"--size", "0x100x100"}, "--size wants WxH"},
        {{"--seed", " 5"}, "--seed wants a whole number"},
        {{"--seed", "+5"}, "--seed wants a whole number"},
        {{"--seed", "99999999999999999999999"}, "--seed wants a whole number"},
        {{"--max-seconds", " 1"}, "--max-seconds wants a positive number"},
        {{"--max-seconds", "0x1p3"}, "--max-seconds wants a positive number"},
        {{"--max-seconds", "1e999"}, "--max-seconds wants a positive number"},
        {{"--ad-seconds", "+2"}, "--ad-seconds wants a number >= 0"},
        // An empty name must not quietly mean "none": no script would play the whole demo.
        {{"--headless", "--script", ""}, "--script needs a value, not an empty one"},
        {{"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
        {{"--dump-state", ""}, "--dump-state needs a value, not an empty one"},
        {{"--scene", ""}, "--scene needs a value, not an empty one"},
    };
    for (const Case& c : cases) {
        // The first word is the option and the last its value; for an option given alone both show
        // the same word.
        CAPTURE(c.args.front());
        CAPTURE(c.args.back());
        auto r = ParseAppOptions(c.args);
        // A search, not an equality, so the message may say more around the expected piece.
        CHECK(r.error.find(c.error) != std::string::npos);
    }
}
