#include <doctest/doctest.h>

#include "platform/driver/DriverScript.h"

using platform::DriverScript;

TEST_CASE("a script line splits into words, with quotes for spaces and # for comments") {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"wait 1.5", {"wait", "1.5"}},
        {"  wait-scene   \"1. Main Menu Scene\"  10 ", {"wait-scene", "1. Main Menu Scene", "10"}},
        {"tap PlayButton # the big pink one", {"tap", "PlayButton"}},
        {"expect-log \"a # is fine in quotes\"", {"expect-log", "a # is fine in quotes"}},
        {"tap Canvas/Panel/Ok\r", {"tap", "Canvas/Panel/Ok"}},
        {"expect-log \"\"", {"expect-log", ""}},
        {"# only a comment", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.line);
        std::vector<std::string> words;
        std::string reason;
        REQUIRE(DriverScript::Tokenize(c.line, words, reason));
        CHECK(words == c.words);
    }
}

TEST_CASE("a script is checked whole before it runs; errors carry the file name and line") {
    auto good = DriverScript::Parse("# demo\nwait 1\n\ntap-at 0.5 0.5\nquit\n", "demo.txt");
    CHECK(good.error.empty());
    REQUIRE(good.commands.size() == 3);
    CHECK(good.commands[1].name == "tap-at");
    CHECK(good.commands[1].line == 4);

    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\nfly away\n", "s.txt:2: unknown command \"fly\""},
        {"wait\n", "s.txt:1: wait takes 1 argument, got 0"},
        {"wait 1\n\ntap-at 0.5\n", "s.txt:3: tap-at takes 2 arguments, got 1"},
        {"drag A B 10 11\n", "s.txt:1: drag takes 2 to 3 arguments, got 4"},
        {"release now\n", "s.txt:1: release takes 0 arguments, got 1"},
        {"wait 1\nexpect-log \"never closed\n", "s.txt:2: unterminated quote"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.text);
        CHECK(DriverScript::Parse(c.text, "s.txt").error == c.error);
    }
    CHECK(DriverScript::Load("/nonexistent/x.txt").error == "/nonexistent/x.txt: cannot read the script");
}
