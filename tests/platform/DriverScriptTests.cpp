/*
 * Checks how driver scripts are read, from single words up to whole files; no command is run.
 * Tokenize splits one line, Parse turns a text into commands or one error, and Load does the same
 * for a file. Errors in the text begin with the file name and line, while a file that cannot be
 * read gives the path and the reason. The file tests build their own folder, with a FIFO and files
 * at and just over the size limit, and remove it at the end.
 */
#include <doctest/doctest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/driver/DriverScript.h"

using platform::DriverScript;

TEST_CASE("a script line splits into words, with quotes for spaces and # for comments") {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // A trailing carriage return is dropped, so files with Windows line ends work. Quoted
    // emptiness is still a word, while a blank line or a lone comment gives none.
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
        // Tokenize must succeed for blank lines too: having no words is not an error.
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
    // No line number here, since the failure belongs to the file as a whole.
    CHECK(DriverScript::Load("/nonexistent/x.txt").error ==
          "/nonexistent/x.txt: cannot read the script: No such file or directory");
}

TEST_CASE("numbers out of their range fail on their line before the script runs") {
    struct Case {
        const char* line;
        const char* error; // empty: fine
    };
    // wait-frames may be 0, while move, move-at and drag need at least 1 frame. The quotes in " 5"
    // keep the space in the word, so that the number check sees it. "-0" is refused for its sign
    // although it equals 0, and "." because it has no digit. Seconds may be written as ".25" or
    // "1e2", which is 100, but a frame count may not use an exponent.
    const Case cases[] = {
        {"wait-frames 1e10",
         "s.txt:2: wait-frames: a frame count is a whole number from 0 to 216000, not \"1e10\""},
        {"wait-frames 216001", "a frame count is a whole number from 0 to 216000"},
        {"wait-frames 2.5", "a frame count is a whole number"},
        {"wait-frames -1", "a frame count is a whole number"},
        {"wait-frames \" 5\"", "a frame count is a whole number"},
        {"wait-frames +5", "a frame count is a whole number"},
        {"wait-frames 0x10", "a frame count is a whole number"},
        {"move Target 0", "s.txt:2: move: a frame count is a whole number from 1 to 216000, not \"0\""},
        {"move-at 0.5 0.5 1e300", "a frame count is a whole number from 1"},
        {"drag A B 99999999999", "a frame count is a whole number from 1"},
        {"wait 1e300", "s.txt:2: wait: wait wants seconds from 0 to 3600, not \"1e300\""},
        {"wait inf", "wait wants seconds"},
        {"wait nan", "wait wants seconds"},
        {"wait-until Ok 3601", "s.txt:2: wait-until: a timeout wants seconds from 0 to 3600, not \"3601\""},
        {"wait-scene Other -0", "a timeout wants seconds"},
        {"tap-at 1.01 0", "s.txt:2: tap-at: a screen fraction runs from 0 to 1, not \"1.01\""},
        {"press-at 0 .", "a screen fraction runs from 0 to 1"},
        {"wait-frames 0", ""},
        {"wait-frames 216000", ""},
        {"wait 3600", ""},
        {"wait .25", ""},
        {"wait 1e2", ""},
        {"move-at 1 0 1", ""},
        {"drag A B 3", ""},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string(c.line));
        const std::string error = DriverScript::Parse(std::string("wait 1\n") + c.line + "\n", "s.txt").error;
        // Good lines need their own branch: searching for an empty string succeeds in any error
        // text.
        if (*c.error == '\0') {
            CHECK(error.empty());
        } else {
            CHECK(error.find(c.error) != std::string::npos);
            // rfind from position 0 tests for a prefix. Many table entries give just part of the
            // message, so the place is checked here for all of them.
            CHECK(error.rfind("s.txt:2: ", 0) == 0);
        }
    }
}

TEST_CASE("a script is read only from a regular file of at most 1 MB, else the error says why") {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::string dir =
        std::string(PETAL_TEST_BIN_DIR) + "/driver-script-files-" + std::to_string(getpid());
    // Leftovers of an earlier run with the same id must go first, as mkfifo fails on a name that
    // exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/folder");
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a reader
    // that did not look at the file type would hang.
    REQUIRE(mkfifo((dir + "/fifo").c_str(), 0644) == 0);
    // Exactly the limit is a script; a byte more is not.
    std::string biggest(DriverScript::kMaxScriptBytes, '#');
    // The new text is 7 characters long, like the part it replaces, so the size stays at the
    // limit. The rest is one long comment, which leaves a single command.
    biggest.replace(0, 7, "wait 1\n");
    std::ofstream(dir + "/biggest.txt", std::ios::binary) << biggest;
    std::ofstream(dir + "/too-big.txt", std::ios::binary) << biggest << "\n";

    struct Case {
        std::string path;
        const char* error;
    };
    // /dev/zero never ends, so reading until the end would not return. /proc/self/mem counts as a
    // regular file and opens, but reading at address 0 fails, which tests an error in the middle
    // of loading.
    const Case cases[] = {
        {dir + "/fifo", "cannot read the script: it is a FIFO, not a regular file"},
        {"/dev/zero", "cannot read the script: it is a character device, not a regular file"},
        {dir + "/folder", "cannot read the script: it is a folder, not a regular file"},
        {"/proc/self/mem", "cannot read the script: Input/output error"},
        {dir + "/too-big.txt", "cannot read the script: it is larger than 1 MB"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.path);
        const DriverScript script = DriverScript::Load(c.path);
        CHECK(script.error == c.path + ": " + c.error);
        CHECK(script.commands.empty());
    }
    const DriverScript big = DriverScript::Load(dir + "/biggest.txt");
    CHECK(big.error.empty());
    CHECK(big.commands.size() == 1);
    std::filesystem::remove_all(dir);
}
