/*
 * Kills a forked writer process with SIGKILL at random moments and checks that the settings file
 * is still whole. The child bumps a counter and sends each stored value through a pipe. After its
 * death the parent drains the pipe, reopens the file and compares the counter on disk with the
 * last report. The file carries over from one round to the next, so the counter keeps growing.
 */
#include "TestFolder.h"

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/settings/StoredSettings.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <doctest/doctest.h>
#include <map>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using engine::LogCapture;
using engine::LogLevel;
using engine::StoredSettings;

namespace {

// Stored before the first kill and again by every writer, so they must be readable after any kill.
// The odd key puts escaping under the same test.
const std::map<std::string, int> kConstants = {
    {"ConsentSet", 1}, {"Analytics", 1}, {"odd\tkey\nwith\\escapes", -7}, {"Unlock Dress 3", 1}};

// The writer: bumps "counter" as fast as it can and reports each value once SetInt has returned,
// so a reported value is known to be on disk. It never returns into the test runner.
[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
    // If the test process dies, getppid changes and the loop ends; the deadline bounds the
    // writer's life in any case.
    const pid_t parent = getppid();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    StoredSettings::Open(path);
    for (const auto& [key, value] : kConstants)
        StoredSettings::SetInt(key, value);
    // Continues from the value on disk, or from 0 when the key is absent.
    int counter = StoredSettings::GetInt("counter");
    while (getppid() == parent && std::chrono::steady_clock::now() < deadline) {
        StoredSettings::SetInt("counter", ++counter);
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) break;
    }
    // Skips the exit handlers and stdio flushing inherited from the test runner.
    _exit(0);
}

int TempFiles(const TestFolder& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        if (engine::AtomicFile::IsTempName(entry.path().filename().string())) ++count;
    return count;
}

} // namespace

TEST_CASE("Stored settings survive being killed at any moment of a write") {
    engine::SettingsStore store; // what the StoredSettings calls reach, without a whole engine
    TestFolder folder;
    const std::string path = folder / "settings.txt";
    StoredSettings::Open(path);
    for (const auto& [key, value] : kConstants)
        StoredSettings::SetInt(key, value);
    StoredSettings::Close();

    const unsigned seed = std::random_device{}();
    INFO("seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 5000);

    const int kKills = 200;
    // The counter on disk after the previous round; 0 while none has been written.
    int known = 0;
    int reportedWrites = 0, killsWithoutReport = 0, aheadOfReport = 0, tempLeftBehind = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 0; kill < kKills; ++kill) {
        CAPTURE(kill);
        int fds[2];
        REQUIRE(pipe(fds) == 0);
        const int tempsBefore = TempFiles(folder);
        // Empties the stdio buffers so the child does not inherit pending output.
        std::fflush(nullptr);
        const pid_t child = fork();
        REQUIRE(child >= 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(path, fds[1]);
        }
        // Without this the read loop below would never see end of file, since the parent itself
        // would still hold a write end.
        close(fds[1]);
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        REQUIRE(waitpid(child, &status, 0) == child);
        // Proves the signal ended the writer, not its own _exit.
        CHECK(WIFSIGNALED(status));

        // Starting from known covers a child killed before its first report: the disk may then
        // hold the old value or one more.
        int lastReported = known, value = 0, reports = 0;
        while (read(fds[0], &value, sizeof value) == sizeof value) {
            lastReported = value;
            ++reports;
        }
        close(fds[0]);
        reportedWrites += reports;
        if (reports == 0) ++killsWithoutReport;
        const int temps = TempFiles(folder);
        if (temps > tempsBefore) ++tempLeftBehind;

        LogCapture log;
        StoredSettings::Open(path);
        for (const auto& line : log.Lines())
            CHECK_MESSAGE(line.first == LogLevel::Message, line.second);
        // The default -1000 matches none of the constants, so a lost key shows up as a mismatch.
        for (const auto& [key, expected] : kConstants)
            CHECK(StoredSettings::GetInt(key, -1000) == expected);
        // With 41 as the last report, 41 and 42 pass, while 40 would be a lost write and 43 an
        // impossible one.
        const int counter = StoredSettings::GetInt("counter");
        // The child may have renamed one more value into place before it could report it.
        CHECK_MESSAGE((counter == lastReported || counter == lastReported + 1),
                      "on disk " << counter << ", last reported " << lastReported);
        if (counter == lastReported + 1) ++aheadOfReport;
        CHECK(StoredSettings::Keys().size() == kConstants.size() + (counter > 0 ? 1 : 0));
        StoredSettings::Close();
        known = counter;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    int damagedCopies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++damagedCopies;
    CHECK(damagedCopies == 0);
    // Every report stands for one increment that reached the disk. Rounds with 10, 0 and 7 reports
    // leave the counter between 17 and 20.
    CHECK(known >= reportedWrites);
    // Figures for the record; the checks above are what must hold.
    std::printf("[settings kill test] %d kills in %.2f s: %d writes reported, final counter %d, "
                "%d kills before any report, %d times one write ahead of its report, "
                "%d times a temp file was left mid-write\n",
                kKills, seconds, reportedWrites, known, killsWithoutReport, aheadOfReport, tempLeftBehind);
}
