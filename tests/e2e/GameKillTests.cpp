/*
 * Kills the real game with SIGKILL while it stores settings and checks that the settings file
 * still holds the old values or the new ones. Four workers, each with its own folder, random
 * numbers and tally, first time an unkilled run of each scenario and then repeat trials: prepare a
 * file, start the game, kill it, read the file back. The trials go on until the shared number of
 * kills is reached or time runs out. The main thread then joins the workers, adds up their
 * tallies, makes the checks, and finally tests that old temp files are cleaned up.
 */
#include <doctest/doctest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/SettingsFileFormat.h"
#include "engine/settings/StoredSettings.h"
#include "tests/e2e/E2eSupport.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using engine::SettingsFile;
using engine::SettingsFileFormat;
using engine::SettingsFileLoad;

// A goal for all workers together. It is compared before a trial starts, so it can be passed
// slightly: at 239 kills with four trials under way, the total may end at 243.
constexpr int kKills = 240;
constexpr int kWorkers = 4;

// A run of the real game that stores settings, and the values it stores, in the order it does.
struct Scenario {
    // Names the scenario in fault messages.
    const char* name;
    std::vector<std::string> flags;
    const char* script;
    // The order matters: Check accepts only a leading part of this list as stored.
    std::vector<std::pair<std::string, int>> writes;
};

// Within a scenario each key is written once, and none is among kOtherUnlocks. Check takes a key's
// presence as proof that the run stored it, so a shared key would be counted as new before the
// game wrote anything.
const Scenario kScenarios[] = {
    {"first start, consent declined",
     {"--scene", "1. Main Menu Scene", "--offline"},
     "wait-until ConsentDeclineButton 10\ntap ConsentDeclineButton\nwait 0.5\nquit\n",
     {{"Analytics", 1}, {"ConsentSet", 0}}},
    {"first start, consent given, a video watched for an unlock",
     {"--online"},
     "wait-scene \"1. Main Menu Scene\" 20\nwait-until ConsentAcceptButton 10\ntap ConsentAcceptButton\n"
     "wait 3.5\ntap PlayButton\nwait-scene \"5.Women Color\" 20\nwait 1.5\ntap Girl0\n"
     "wait-scene \"2. Women Selection Scene\" 20\nwait 1.5\ntap VideoAdButton0\ntap VideoYesButton\n"
     "wait 3.5\nexpect-log \"Rewarded Video Successfull\"\nquit\n",
     {{"Analytics", 1}, {"ConsentSet", 1}, {"VideoAdButton0", 1}}},
};

// What the player had before the run: nothing, or other unlocks in the current or the old format.
enum class Before { Nothing, Current, OldFormat };
// Must survive every run unchanged. The key with a tab and the negative value make sure that
// unusual entries survive too.
const std::map<std::string, int> kOtherUnlocks = {
    {"Unlock Dress 3", 1}, {"VideoAdButton2", 1}, {"odd\tkey", -7}};

// One formatted line for each entry, in key order, with nothing before or after them.
std::string OldFormat(const std::map<std::string, int>& entries) {
    std::string text;
    for (const auto& [key, value] : entries)
        text += SettingsFileFormat::FormatLine(key, value) + "\n";
    return text;
}

// Each worker fills its own, so no lock is needed; they are added up only after the threads are
// joined. Every trial that gets a process adds one to either kills or finished, and one to none,
// partial or all. A missing or damaged file counts under none, as Check returns 0 for it.
struct Tally {
    int kills = 0, killsInWrite = 0, tempsLeft = 0, finished = 0, trials = 0;
    int none = 0, partial = 0, all = 0;
    int damagedFiles = 0, wrongValues = 0;
    std::vector<std::string> faults;
};

// Calibrate must succeed before the first Trial, which needs the run times it measures. One thread
// at a time may use a worker, since the trials share its data folder and random numbers.
class Worker {
  public:
    Worker(int index, unsigned seed) : random(seed) {
        dir = e2e::FreshDir("game-kill/" + std::to_string(index));
        data = dir + "/data";
        fs::create_directories(data);
        for (std::size_t s = 0; s < std::size(kScenarios); ++s) {
            scripts.push_back(dir + "/scenario" + std::to_string(s) + ".txt");
            e2e::WriteFile(scripts.back(), kScenarios[s].script);
        }
    }

    // One unkilled run of each scenario: it must store every value, and tells how long a run takes.
    bool Calibrate(Tally& tally) {
        // runSeconds gets one entry for each scenario in this order, so that Trial can look it up
        // by the scenario's index.
        for (std::size_t s = 0; s < std::size(kScenarios); ++s) {
            Prepare(Before::Current);
            const auto start = Clock::now();
            const pid_t pid = Spawn(s);
            int status = 0;
            if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
                WEXITSTATUS(status) != 0) {
                tally.faults.push_back(std::string(kScenarios[s].name) + ": the unkilled run failed");
                return false;
            }
            runSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            // Starting from other unlocks also shows that a complete run leaves them in place.
            if (Check(s, Before::Current, tally) != kScenarios[s].writes.size()) {
                tally.faults.push_back(std::string(kScenarios[s].name) +
                                       ": the unkilled run did not store it all");
                return false;
            }
        }
        return true;
    }

    void Trial(Tally& tally) {
        const std::size_t s = random() % std::size(kScenarios);
        const Before before = Before(random() % 3);
        Prepare(before);
        // Earlier killed runs may have left temp files here, so only a higher count afterwards is
        // put down to this run.
        const int tempsBefore = TempFiles();

        // Set up after Prepare, whose own atomic write must not be counted as one of the game's,
        // and before the start of the game, whose first temp file could otherwise be missed.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch >= 0) inotify_add_watch(watch, data.c_str(), IN_CREATE);
        const pid_t pid = Spawn(s);
        if (pid <= 0) {
            tally.faults.push_back("the game could not be started");
            if (watch >= 0) close(watch);
            return;
        }
        // Half the kills at any moment of the run, half while a chosen write is under way.
        const bool inWrite = random() % 2 == 0 && watch >= 0;
        // Without a working watch all kills fall back to random moments.
        if (inWrite) {
            // Counted from 1: a scenario with two writes gives 1 or 2, the number of temp files to
            // wait for.
            const int write = int(random() % kScenarios[s].writes.size()) + 1;
            if (WaitForTempFiles(watch, pid, write)) {
                // Up to 1.5 ms more, so that the kills are spread over the stages of a write and
                // the moments just after it.
                usleep(useconds_t(random() % 1500));
                ++tally.killsInWrite;
            }
        } else {
            // Spread over the length of the unkilled run. A run that is quicker this time may end
            // before its kill and is then counted as finished.
            std::uniform_real_distribution<double> moment(0, runSeconds[s]);
            usleep(useconds_t(moment(random) * 1e6));
        }
        if (watch >= 0) close(watch);
        // Sent even if the game has ended: it has not been reaped yet, so the pid cannot belong to
        // another process and the signal does nothing.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ++tally.trials;
        // Only the status tells whether the signal ended the game or came too late.
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            ++tally.kills;
        else
            ++tally.finished;
        if (TempFiles() > tempsBefore) ++tally.tempsLeft;

        // The game is gone and reaped by now, so nothing writes to the file while it is read.
        const std::size_t stored = Check(s, before, tally);
        if (stored == 0)
            ++tally.none;
        else if (stored == kScenarios[s].writes.size())
            ++tally.all;
        else
            ++tally.partial;
    }

    // The games' own start-up clean-up, once their temp files have aged: nothing stays behind.
    int TempsAfterCleanUp() {
        engine::SettingsStore store;
        engine::StoredSettings::Open(data + "/settings.txt");
        engine::StoredSettings::Close();
        return TempFiles();
    }

  private:
    // Replaces only the settings file and leaves temp files of earlier kills where they are, for
    // the clean-up at the end of the test. With Nothing the file stays missing, as on a first
    // start.
    void Prepare(Before before) {
        const std::string path = data + "/settings.txt";
        fs::remove(path);
        if (before == Before::Current) {
            std::string error;
            SettingsFile::WriteAtomically(path, SettingsFileFormat::Serialize(kOtherUnlocks), error);
        } else if (before == Before::OldFormat) {
            e2e::WriteFile(path, OldFormat(kOtherUnlocks));
        }
    }

    // Returns without waiting; the caller must reap the process. A failed start gives -1, which
    // callers catch with pid <= 0.
    pid_t Spawn(std::size_t s) {
        std::vector<std::string> args = {PETAL_GAME_APP, "--headless", "--script",      scripts[s],
                                         "--data-dir",   data,         "--max-seconds", "60"};
        args.insert(args.end(), kScenarios[s].flags.begin(), kScenarios[s].flags.end());
        // Points into args, which must not grow from here on.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (int fd = 0; fd <= 2; ++fd)
            posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0 ? pid : -1;
    }

    // Until the game has begun its `count`-th settings write (created its temp file).
    bool WaitForTempFiles(int watch, pid_t pid, int count) {
        // Keeps a game that hangs or never writes from holding up the worker; the caller kills it
        // after a false answer as well.
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        int seen = 0;
        // Aligned because the bytes are read in place as inotify_event.
        char buffer[4096] __attribute__((aligned(__alignof__(inotify_event))));
        while (Clock::now() < deadline) {
            pollfd p{watch, POLLIN, 0};
            // Waits at most 5 ms, so the check below soon notices a game that has ended without
            // another write.
            if (poll(&p, 1, 5) > 0) {
                const ssize_t got = read(watch, buffer, sizeof buffer);
                // One read can return several events. If it fails, got is -1 and the loop is
                // skipped.
                for (ssize_t at = 0; at < got;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    // The increment comes last in the condition, so other files, and temp files of
                    // anything but the settings, do not count. With count 2, the first match makes
                    // seen 1 and the second returns.
                    if (event->len > 0 && engine::AtomicFile::IsTempName(event->name) &&
                        std::string(event->name).find("settings.txt") != std::string::npos && ++seen >= count)
                        return true;
                    // An event is followed by its name, and len includes the padding: a 16-byte
                    // header with len 32 puts the next event 48 bytes on.
                    at += ssize_t(sizeof(inotify_event) + event->len);
                }
            }
            // Ended by itself? Asked without reaping it, so its pid stays ours until the caller waits.
            siginfo_t info{};
            // With WNOHANG, waitid also returns 0 when the game is still running; si_pid then
            // stays 0, and comparing it tells the two apart.
            if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
                return false;
        }
        return false;
    }

    int TempFiles() {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(data))
            if (engine::AtomicFile::IsTempName(entry.path().filename().string())) ++count;
        return count;
    }

    // The file must read clean and hold the values from before, each written value either old
    // or new, and the new ones only in the order the game stores them. Returns how many are new.
    std::size_t Check(std::size_t s, Before before, Tally& tally) {
        const std::string path = data + "/settings.txt";
        const SettingsFileLoad load = SettingsFile::Load(path);
        const Scenario& scenario = kScenarios[s];
        const std::string what = std::string(scenario.name) + ", before: " + std::to_string(int(before));
        // No file is a fair result only if there was none before: the kill came ahead of the first
        // finished write. A file that existed must never vanish, not even for a moment during its
        // replacement.
        if (load.status == SettingsFileLoad::Status::Missing) {
            if (before != Before::Nothing) {
                ++tally.damagedFiles;
                tally.faults.push_back(what + ": the settings file is gone");
            }
            return 0;
        }
        if (load.status != SettingsFileLoad::Status::Loaded || load.Damaged()) {
            ++tally.damagedFiles;
            tally.faults.push_back(what + ": damaged file: " + e2e::ReadFile(path));
            return 0;
        }
        std::map<std::string, int> expected =
            before == Before::Nothing ? std::map<std::string, int>{} : kOtherUnlocks;
        std::size_t stored = 0;
        // Counts the written keys from the front and stops at the first one missing. If the file
        // has Analytics and VideoAdButton0 but no ConsentSet, stored is 1, expected lacks
        // VideoAdButton0, and the comparison below reports it. A wrong value for a present key
        // fails there too, since expected takes its value from the scenario.
        while (stored < scenario.writes.size() && load.entries.count(scenario.writes[stored].first))
            expected.insert(scenario.writes[stored++]);
        if (load.entries != expected) {
            ++tally.wrongValues;
            tally.faults.push_back(what + ": values other than the old or the new: " + e2e::ReadFile(path));
        }
        // Returned even after a mismatch, so the trial still lands in one of the three groups.
        return stored;
    }

    std::mt19937 random;
    std::string dir, data;
    std::vector<std::string> scripts;
    std::vector<double> runSeconds;
};

} // namespace

// Skipped by default for its length; doctest runs it only when told not to skip.
TEST_CASE("the game killed at random moments while it stores settings keeps the old or the new values" *
          doctest::test_suite("kill") * doctest::skip()) {
    // Worker w uses seed + w. The same seed repeats the random draws, but not the timing between
    // the processes.
    const unsigned seed = std::random_device{}();
    INFO("seed " << seed);
    const auto start = Clock::now();
    // Sized before the threads start, because they keep references to its elements.
    std::vector<Tally> tallies(kWorkers);
    std::vector<std::unique_ptr<Worker>> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.push_back(std::make_unique<Worker>(w, seed + unsigned(w)));
    std::atomic<int> kills{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < kWorkers; ++w) {
        threads.emplace_back([&, w] {
            Worker& worker = *workers[size_t(w)];
            Tally& tally = tallies[size_t(w)];
            // A worker that fails here makes no trials; its fault is reported after the join while
            // the others go on.
            if (!worker.Calibrate(tally)) return;
            // Every worker runs trials until the kills of all of them reach the goal.
            while (kills.load() < kKills && Clock::now() - start < std::chrono::minutes(4)) {
                // Adds only what this trial brought, 1 or 0, to the shared count.
                const int before = tally.kills;
                worker.Trial(tally);
                kills += tally.kills - before;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();

    Tally total;
    for (const Tally& t : tallies) {
        total.kills += t.kills;
        total.killsInWrite += t.killsInWrite;
        total.tempsLeft += t.tempsLeft;
        total.finished += t.finished;
        total.trials += t.trials;
        total.none += t.none;
        total.partial += t.partial;
        total.all += t.all;
        total.damagedFiles += t.damagedFiles;
        total.wrongValues += t.wrongValues;
        total.faults.insert(total.faults.end(), t.faults.begin(), t.faults.end());
    }
    // Reports every fault rather than stopping at the first.
    for (const std::string& fault : total.faults)
        FAIL_CHECK(fault);
    // Lower than kKills, so a slow machine that reaches the four-minute limit can still pass.
    CHECK(total.kills >= 200);
    CHECK(total.damagedFiles == 0);
    CHECK(total.wrongValues == 0);
    // Enough of the kills must have caught a write in the act for the test to mean anything.
    CHECK(total.tempsLeft >= 10);

    // Taken before the wait below, so the printed time covers only the calibration and the trials.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("[game kill test] %d trials in %.1f s: %d SIGKILLs (%d aimed inside a write, %d left a temp "
                "file mid-write), %d runs ended first; stored none/part/all of their values: %d/%d/%d; "
                "%d damaged files, %d values other than the old or the new\n",
                total.trials, seconds, total.kills, total.killsInWrite, total.tempsLeft, total.finished,
                total.none, total.partial, total.all, total.damagedFiles, total.wrongValues);

    // Lets even the temp file of the last kill grow older than the age at which the clean-up
    // treats it as abandoned.
    std::this_thread::sleep_for(std::chrono::seconds(engine::AtomicFile::kStaleTempSeconds + 1));
    for (auto& worker : workers)
        CHECK(worker->TempsAfterCleanUp() == 0);
}
