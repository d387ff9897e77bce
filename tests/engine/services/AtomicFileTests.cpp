/*
 * Checks AtomicFile on real files in a temp folder: Write replaces a target whole or leaves it as
 * it was, WriteNew refuses a name already taken, and RemoveStaleTemps clears what dead writers
 * left. The tests look at the folder's full listing as well as at contents, so a forgotten temp
 * file fails them.
 */
#include "../settings/TestFolder.h"
#include "FileSizeLimit.h"

#include "engine/services/AtomicFile.h"

#include <algorithm>
#include <doctest/doctest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using engine::AtomicFile;

namespace {

// Hidden names are included, which matters because temp names start with a dot. The sort is needed
// since directory_iterator gives no fixed order.
std::vector<std::string> Names(const TestFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Moves both the access and the modification time back from now. It uses the wall clock because
// file times are kept in it.
void SetAge(const std::string& path, int seconds) {
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    REQUIRE(utimensat(AT_FDCWD, path.c_str(), times, 0) == 0);
}

} // namespace

TEST_CASE("A whole file replaces the old one, and a write that fails leaves the old one and no temp") {
    TestFolder folder;
    const std::string path = folder / "dump.json";
    std::string error;
    REQUIRE(AtomicFile::Write(path, "old", error));
    REQUIRE(AtomicFile::Write(path, "new bytes", error));
    CHECK(TestFolder::Read(path) == "new bytes");
    CHECK(Names(folder) == std::vector<std::string>{"dump.json"});

    const std::string big(64 * 1024, 'x');
    {
        // The 65536 bytes of big run into this limit part way, as on a full disk. The scope ends
        // it before the later writes.
        FileSizeLimit fullDisk(1000);
        CHECK_FALSE(AtomicFile::Write(path, big, error));
        CHECK(error.find("cannot write") != std::string::npos);
        CHECK(AtomicFile::WriteNew(folder / "photo.ppm", big, error) == AtomicFile::Outcome::Failed);
    }
    CHECK(TestFolder::Read(path) == "new bytes");
    CHECK(Names(folder) == std::vector<std::string>{"dump.json"});

    CHECK_FALSE(AtomicFile::Write(folder / "no-such-folder/x.png", "x", error));
    CHECK(error.find("no-such-folder") != std::string::npos);
}

TEST_CASE("A new file never replaces what is there; special files are never replaced") {
    TestFolder folder;
    std::string error;
    const std::string photo = folder / "screen_4x4_0.ppm";
    TestFolder::Write(photo, "the player's photo");
    CHECK(AtomicFile::WriteNew(photo, "another photo", error) == AtomicFile::Outcome::AlreadyThere);
    CHECK(TestFolder::Read(photo) == "the player's photo");
    CHECK(AtomicFile::WriteNew(folder / "screen_4x4_1.ppm", "another photo", error) ==
          AtomicFile::Outcome::Written);
    CHECK(TestFolder::Read(folder / "screen_4x4_1.ppm") == "another photo");

    const std::string fifo = folder / "fifo";
    // Opening a FIFO for writing blocks until a reader comes, so a Write that opened its target
    // would hang here instead of failing.
    REQUIRE(mkfifo(fifo.c_str(), 0644) == 0);
    CHECK_FALSE(AtomicFile::Write(fifo, "x", error));
    CHECK(error.find("not a regular file") != std::string::npos);
    std::filesystem::create_directory(folder / "dir");
    CHECK_FALSE(AtomicFile::Write(folder / "dir", "x", error));
    CHECK(std::filesystem::is_fifo(fifo));
    CHECK(std::filesystem::is_directory(folder / "dir"));

    // A symlink at the target is replaced, never written through.
    const std::string victim = folder / "victim";
    TestFolder::Write(victim, "keep me");
    std::filesystem::create_symlink(victim, folder / "link");
    REQUIRE(AtomicFile::Write(folder / "link", "written", error));
    CHECK(TestFolder::Read(victim) == "keep me");
    CHECK_FALSE(std::filesystem::is_symlink(folder / "link"));
    CHECK(TestFolder::Read(folder / "link") == "written");
}

TEST_CASE("Only temp files nobody is writing any more are cleaned up") {
    TestFolder folder;
    const std::string dead = folder / ".settings.txt.abcd1234.tmp";
    const std::string busy = folder / ".settings.txt.busy0000.tmp";
    const std::string young = folder / ".settings.txt.young000.tmp";
    const std::string other = folder / ".settings.txt.tmp-not-ours";
    for (const std::string& path : {dead, busy, young, other})
        TestFolder::Write(path, "half a file");
    // With busy and other as old as dead, age cannot be what spares them: busy has only its lock
    // and other only its name. young keeps its fresh time.
    for (const std::string& path : {dead, busy, other})
        SetAge(path, 60);
    // A writer in another process (or here) holds the lock on its temp file.
    const int held = open(busy.c_str(), O_RDONLY);
    REQUIRE(held >= 0);
    // A flock lock belongs to the open file, not the process, so the cleanup's own open of busy
    // meets it even within this one process.
    REQUIRE(flock(held, LOCK_EX) == 0);

    CHECK(AtomicFile::RemoveStaleTemps(folder.path) == 1);
    CHECK_FALSE(std::filesystem::exists(dead));
    CHECK(std::filesystem::exists(busy));
    CHECK(std::filesystem::exists(young));
    CHECK(std::filesystem::exists(other));
    // Closing the only descriptor drops the lock, so the next pass takes busy. Its count of 1
    // shows that young and other are still passed over.
    close(held);
    CHECK(AtomicFile::RemoveStaleTemps(folder.path) == 1);
    CHECK_FALSE(std::filesystem::exists(busy));

    CHECK(AtomicFile::IsTempName(".settings.txt.abcd1234.tmp"));
    // Each breaks one part of the form, which is a dot, a name, a dot, eight lower-case letters or
    // digits, and .tmp. For example, .x.abc.tmp has three characters where eight belong, and
    // ..abcd1234.tmp has no name between its dots.
    for (const char* name : {"settings.txt", "settings.txt.tmp", ".settings.txt.ABCD1234.tmp", ".x.abc.tmp",
                             "..abcd1234.tmp", ".settings.txt.abcd1234.tmpx"}) {
        CAPTURE(name);
        CHECK_FALSE(AtomicFile::IsTempName(name));
    }
}
