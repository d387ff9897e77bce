#include <doctest/doctest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/e2e/E2eSupport.h"

namespace {
const std::string kApp = PETAL_FIXTURE_APP;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Looks for ".tmp" anywhere in a name, and only in the folder itself, not in those below it.
bool HasTempFile(const std::string& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp") != std::string::npos) return true;
    return false;
}
} // namespace

TEST_CASE("a screenshot or a state dump that cannot be written fails the run and leaves no stub") {
    std::string dir = e2e::FreshDir("failed-writes");
    // The screenshot is the script's second line, hence "shot.txt:2" in the expected message.
    e2e::WriteFile(dir + "/shot.txt", "wait-frames 2\nscreenshot s.png\nquit\n");
    // A 33 KB picture on a disk with 16 KB left.
    auto full = e2e::Run(
        {kApp, "--headless", "--script", dir + "/shot.txt", "--demo-dir", dir, "--data-dir", dir + "/data"},
        {}, 16 * 1024);
    INFO(full.err);
    CHECK(full.exitCode == 1);
    CHECK(Has(full.err, "shot.txt:2: screenshot: " + dir + "/s.png: cannot write: File too large"));
    CHECK_FALSE(std::filesystem::exists(dir + "/s.png"));
    CHECK_FALSE(HasTempFile(dir));

    // No screenshot here, so the state dump is the only output that can fail.
    e2e::WriteFile(dir + "/quit.txt", "wait-frames 2\nquit\n");
    // The first path opens but refuses every write; the second cannot even be opened, as its
    // folder does not exist.
    for (const std::string& dump : {std::string("/dev/full"), dir + "/no-such-folder/state.json"}) {
        CAPTURE(dump);
        auto r = e2e::Run({kApp, "--headless", "--script", dir + "/quit.txt", "--data-dir", dir + "/data",
                           "--dump-state", dump});
        CHECK(r.exitCode == 1);
        CHECK(Has(r.err, "cannot write the state dump to " + dump));
    }
    // A failed dump must not have deleted the device or put a regular file in its place.
    CHECK(std::filesystem::is_character_file("/dev/full"));
}

TEST_CASE("a script that is not a regular file ends the run at once with the reason") {
    std::string dir = e2e::FreshDir("script-files");
    REQUIRE(mkfifo((dir + "/fifo").c_str(), 0644) == 0);
    std::filesystem::create_directory(dir + "/folder");
    struct Case {
        std::string path;
        const char* reason;
    };
    // /proc/self/mem presents itself as a regular file, so it gets past a check of the file type
    // and fails only when it is read.
    const Case cases[] = {
        {dir + "/fifo", "it is a FIFO, not a regular file"},
        {"/dev/zero", "it is a character device, not a regular file"},
        {dir + "/folder", "it is a folder, not a regular file"},
        {"/proc/self/mem", "Input/output error"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.path);
        auto r = e2e::Run({kApp, "--headless", "--script", c.path, "--data-dir", dir + "/data"});
        CHECK(r.exitCode == 1);
        CHECK(Has(r.err, c.path + ": cannot read the script: " + c.reason));
        // Opening a FIFO that has no writer blocks, and /dev/zero never ends, so a run that tried
        // to read them would show up here.
        CHECK(r.seconds < 10);
    }
}

TEST_CASE("an empty script name is refused; escape bytes of a script come out escaped") {
    std::string dir = e2e::FreshDir("script-text");
    auto empty = e2e::Run({kApp, "--headless", "--script", "", "--data-dir", dir + "/data"});
    CHECK(empty.exitCode == 2);
    CHECK(Has(empty.err, "--script needs a value, not an empty one"));
    CHECK_FALSE(Has(empty.out, "Screenshots went to"));

    e2e::WriteFile(dir + "/esc.txt", "wait-frames 1\n\"\x1b[2J\x1b]0;pwned\x07\"\n");
    auto esc = e2e::Run({kApp, "--headless", "--script", dir + "/esc.txt", "--data-dir", dir + "/data"});
    CHECK(esc.exitCode == 1);
    // The doubled backslashes stand for visible text: a backslash, then x1b, in place of the raw
    // byte.
    CHECK(Has(esc.err, "esc.txt:2: unknown command \"\\x1b[2J\\x1b]0;pwned\\x07\""));
    CHECK_FALSE(Has(esc.err, "\x1b"));
    CHECK_FALSE(Has(esc.err, "\x07"));
}
