/*
 * Checks DataFolder's pattern matching, folder creation and file listing, and its refusal of paths
 * that leave the data folder. The fixture installs recording services whose data folder is a temp
 * folder, and DataFolder resolves relative paths against it. Failures show up as false or an empty
 * list plus a warning, so the tests read the log as well as the result.
 */
#include "../settings/TestFolder.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/services/DataFolder.h"
#include "engine/services/RecordingAppServices.h"

#include <doctest/doctest.h>

using engine::Application;
using engine::DataFolder;
using engine::LogCapture;
using engine::LogLevel;
using engine::RecordingAppServices;

namespace {

// Points the data folder at a fresh temp folder for one test.
struct DataFolderFixture {
    // Runs after the members below are built, in their declared order: the engine, then the
    // folder, then the services installed in that engine. services refers to the installed object,
    // so a test can change dataFolder later and the next call sees it.
    DataFolderFixture() { services.dataFolder = folder.path; }
    engine::Engine e;
    TestFolder folder;
    RecordingAppServices& services = Application::SetServices(std::make_unique<RecordingAppServices>());
};

} // namespace

TEST_CASE("File patterns match '*' as any run of characters") {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // The pattern must cover the whole name, and '*' may stand for nothing, as in
    // screen_1920x1080.png. For abcbc against *bc the first bc leaves two characters over, so the
    // star has to stretch to the second. '?' is an ordinary character and case counts.
    const Case cases[] = {
        {"screen_1920x1080_3.png", "screen_1920x1080*.png", true},
        {"screen_1920x1080.png", "screen_1920x1080*.png", true},
        {"screen_1920x1080_3.png.tmp", "screen_1920x1080*.png", false},
        {"screen_1920x10800.jpg", "screen_1920x1080*.png", false},
        {"xscreen_1920x1080.png", "screen_1920x1080*.png", false},
        {"screen_800x600.png", "screen_1920x1080*.png", false},
        {"a.png.png", "*.png", true},
        {"anything", "*", true},
        {"", "*", true},
        {"", "", true},
        {"a", "", false},
        {"abc", "a**c", true},
        {"abcbc", "*bc", true},
        {"abcb", "*bc", false},
        {"a?c", "a?c", true},
        {"abc", "a?c", false},
        {"Screen.png", "screen*", false},
    };
    for (const Case& test : cases) {
        CAPTURE(test.name);
        CAPTURE(test.pattern);
        CHECK(DataFolder::MatchesPattern(test.name, test.pattern) == test.matches);
    }
}

TEST_CASE_FIXTURE(DataFolderFixture, "Photos folder: create it and count matching files") {
    const std::string screenshots = Application::PersistentDataPath() + "/screenshots";
    CHECK(DataFolder::ListFiles(screenshots, "*").empty()); // not there yet
    REQUIRE(DataFolder::CreateDirectory(screenshots));
    CHECK(DataFolder::CreateDirectory(screenshots)); // already there is fine
    CHECK(DataFolder::CreateDirectory("nested/deeper"));
    CHECK(std::filesystem::is_directory(folder / "nested/deeper"));

    for (const char* name : {"screen_1920x1080_2.png", "screen_1920x1080_1.png", "screen_1920x1080_1.jpg",
                             "screen_800x600_1.png", "notes.txt"})
        TestFolder::Write(screenshots + "/" + name, "x");
    // A folder whose name fits the pattern, with a fitting file inside: neither may be listed,
    // since only files directly in the folder count.
    std::filesystem::create_directory(screenshots + "/screen_1920x1080_dir.png");
    TestFolder::Write(screenshots + "/screen_1920x1080_dir.png/screen_1920x1080_9.png", "x");

    // Sorted by name, though the file ending in _2 was written first.
    const std::vector<std::string> expected = {"screen_1920x1080_1.png", "screen_1920x1080_2.png"};
    CHECK(DataFolder::ListFiles(screenshots, "screen_1920x1080*.png") == expected);
    CHECK(DataFolder::ListFiles("screenshots", "screen_1920x1080*.png") == expected);
    CHECK(DataFolder::ListFiles(screenshots, "*").size() == 5);

    LogCapture log;
    TestFolder::Write(folder / "plain-file", "x");
    CHECK_FALSE(DataFolder::CreateDirectory(folder / "plain-file"));
    CHECK(log.Contains(LogLevel::Warning, "cannot create"));
    // A pattern is for names within one folder; one with a slash gets a warning and an empty list.
    CHECK(DataFolder::ListFiles(screenshots, "sub/*.png").empty());
    CHECK(log.Contains(LogLevel::Warning, "pattern"));
}

TEST_CASE_FIXTURE(DataFolderFixture, "Paths that climb out of the data folder are refused") {
    struct Case {
        std::string path;
        bool allowed;
    };
    // What counts is where the path ends up, not whether it contains "..". screenshots/../photos
    // comes back to the data folder and ends in photos, while screenshots/../../outside goes one
    // step further up and is refused. Absolute paths follow the same rule.
    const std::vector<Case> cases = {
        {"../outside", false},
        {"screenshots/../../outside", false},
        {folder.path + "/../outside", false},
        {folder.path + "/screenshots/../../outside", false},
        {"..", false},
        {"", false},
        {"screenshots/../photos", true},
        {folder.path + "/screenshots/../photos2", true},
    };
    for (const Case& test : cases) {
        CAPTURE(test.path);
        LogCapture log;
        CHECK(DataFolder::CreateDirectory(test.path) == test.allowed);
        CHECK(log.Contains(LogLevel::Warning, "refused") == !test.allowed);
        DataFolder::ListFiles(test.path, "*");
        // One refusal from CreateDirectory and one from ListFiles. The capture is made anew for
        // each case, so earlier refusals do not add to the count.
        CHECK(log.Count("refused") == (test.allowed ? 0 : 2));
    }
    // Looks in the temp folder's parent, where the refused paths would have put it.
    CHECK_FALSE(std::filesystem::exists(std::filesystem::path(folder.path).parent_path() / "outside"));
    CHECK(std::filesystem::is_directory(folder / "photos"));
    CHECK(std::filesystem::is_directory(folder / "photos2"));

    // Without a data folder a relative path has nothing to be relative to.
    services.dataFolder.clear();
    LogCapture log;
    CHECK_FALSE(DataFolder::CreateDirectory("screenshots"));
    CHECK(log.Contains(LogLevel::Warning, "no data folder"));
}
