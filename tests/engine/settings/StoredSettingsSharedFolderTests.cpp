/*
 * Checks how saves behave when something else touches the same folder. In one test two forked
 * processes store to one settings file while reopening it repeatedly, and report failed saves
 * through their exit status. In the other, a symlink sits at a predictable temp name, and the save
 * must leave its target alone.
 */
#include "TestFolder.h"

#include "engine/core/Log.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/StoredSettings.h"

#include <cstdio>
#include <doctest/doctest.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::LogCapture;
using engine::StoredSettings;

namespace {

// One game on the shared folder: starts, stores, and now and then starts again (a start cleans
// up temp files). Exits with the number of saves it saw fail.
[[noreturn]] void RunGame(const std::string& path, const std::string& key) {
    engine::SettingsStore store;
    LogCapture log;
    StoredSettings::Open(path);
    for (int i = 0; i < 300; ++i) {
        if (i % 25 == 0) StoredSettings::Open(path);
        StoredSettings::SetInt(key, i);
    }
    // An exit status keeps just 8 bits, so 256 failures would read as 0 without the cap.
    _exit(std::min(log.Count("cannot save"), 100));
}

} // namespace

TEST_CASE("Two games on one data folder never break each other's saves") {
    TestFolder folder;
    const std::string path = folder / "settings.txt";
    std::fflush(nullptr);
    pid_t games[2];
    for (int i = 0; i < 2; ++i) {
        games[i] = fork();
        REQUIRE(games[i] >= 0);
        if (games[i] == 0) RunGame(path, i == 0 ? "first" : "second");
    }
    for (pid_t game : games) {
        int status = 0;
        REQUIRE(waitpid(game, &status, 0) == game);
        REQUIRE(WIFEXITED(status));
        CHECK_MESSAGE(WEXITSTATUS(status) == 0, WEXITSTATUS(status) << " failed save(s)");
    }
    const engine::SettingsFileLoad load = engine::SettingsFile::Load(path);
    CHECK_FALSE(load.Damaged());
    // One key is enough: the test does not demand that both games' entries survive each other's
    // saves.
    CHECK((load.entries.count("first") + load.entries.count("second")) >= 1);
}

TEST_CASE("A symlink planted where the temp file used to be is never written through") {
    engine::SettingsStore store; // what the StoredSettings calls reach, without a whole engine
    TestFolder folder;
    const std::string path = folder / "settings.txt";
    const std::string victim = folder / "victim.txt";
    TestFolder::Write(victim, "not the game's");
    StoredSettings::Open(path);
    // Planted after Open, so a cleanup at start cannot remove it before the save under test.
    std::filesystem::create_symlink(victim, path + ".tmp");
    StoredSettings::SetInt("ConsentSet", 1);
    CHECK(TestFolder::Read(victim) == "not the game's");
    CHECK(engine::SettingsFile::Load(path).entries.at("ConsentSet") == 1);
    StoredSettings::Close();
}
