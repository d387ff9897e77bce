/*
 * Tests the album's folder on disk: which file names count as photos, in what order they are
 * listed, when the album is full, and what deleting and moving in old photos do to the files. Most
 * cases empty a folder, prepare a PhotoStore on it, write files with chosen ages and compare the
 * store's answers with what is really on disk. Log messages are part of the result, because a file
 * that is passed over has to be reported once and not on each listing.
 */
#include <doctest/doctest.h>

#include <sys/stat.h>

#include "AlbumFixture.h"
#include "engine/core/Log.h"
#include "game/album/PhotoFile.h"
#include "game/album/PhotoStore.h"

using namespace albumtest;

namespace {
// A folder of its own under the test binary's folder.
fs::path Fresh(const std::string& name) {
    // Removing the folder first keeps files from an earlier run out of the counts and lists. Each
    // case needs its own name, as a shared one would wipe the other's files.
    const fs::path dir = fs::path(PETAL_TEST_BIN_DIR) / "album-tests" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
std::vector<std::string> Names(const std::vector<PhotoFile>& photos) {
    std::vector<std::string> names;
    for (const PhotoFile& p : photos)
        names.push_back(p.name);
    return names;
}
} // namespace

TEST_CASE("photo names: the camera's, and nothing else") {
    struct Case {
        const char* name;
        bool photo;
    };
    // The refused names each break one rule: an unknown ending, no number, a negative number, a
    // width of zero, a width of 5000, a doubled ending, or a different pattern altogether.
    for (Case c : {Case{"screen_960x540_12.png", true}, Case{"screen_1x1_0.ppm", true},
                   Case{"screen_960x540_3.jpg", true}, Case{"screen_960x540_3.raw", true},
                   Case{"screen_960x540_3.gif", false}, Case{"screen_960x540_.png", false},
                   Case{"screen_960x540_-1.png", false}, Case{"screen_0x540_1.png", false},
                   Case{"screen_5000x540_1.png", false}, Case{"screen_960x540_1.png.png", false},
                   Case{"holiday.png", false}, Case{"screen_960_540_1.png", false}}) {
        CAPTURE(c.name);
        PhotoFile photo;
        CHECK(PhotoFile::Parse(c.name, photo) == c.photo);
    }
    PhotoFile photo;
    // The numbers are read from the name alone: no such file is written for this check.
    REQUIRE(PhotoFile::Parse("screen_960x540_12.png", photo));
    CHECK(photo.width == 960);
    CHECK(photo.height == 540);
    CHECK(photo.number == 12);
    CHECK(photo.extension == "png");
}

TEST_CASE("the album lists photos newest first; other files are never shown nor deleted, one warning each") {
    Engine e; // the data folder comes from its device services
    const fs::path dir = Fresh("listing");
    PhotoStore store(dir.string());
    REQUIRE(store.Prepare());
    // Taken in the order 2, 0, 7; then 5 and 4 in the same instant (the higher number is newer).
    WritePhoto(dir / "screen_4x3_2.ppm", 4, 3, 1, 50);
    WritePhoto(dir / "screen_4x3_0.ppm", 4, 3, 2, 40);
    WritePhoto(dir / "screen_4x3_7.ppm", 4, 3, 3, 30);
    WritePhoto(dir / "screen_4x3_5.ppm", 4, 3, 4, 0);
    WritePhoto(dir / "screen_4x3_4.ppm", 4, 3, 5, 0);
    // Two files written one after the other can differ slightly in time, so the time is copied to
    // make a real tie. Only then does the number decide, with 5 ahead of 4.
    fs::last_write_time(dir / "screen_4x3_4.ppm", fs::last_write_time(dir / "screen_4x3_5.ppm"));
    const std::vector<std::string> foreign = {"notes.txt", "holiday.png", "screen_4x3_9.gif"};
    for (const std::string& name : foreign)
        Write(dir / name, "not ours");
    Write(dir / ".screen_4x3_8.ppm.abcdefgh.tmp", "a writer's temp file");
    fs::create_directory(dir / "screen_4x3_6.ppm"); // a folder under a photo's name
    // A named pipe with a valid photo name: opening one to read can block until somebody writes,
    // so the listing has to go by the kind of file and not just by its name.
    REQUIRE(::mkfifo((dir / "screen_4x3_3.ppm").c_str(), 0600) == 0);

    LogCapture log;
    const std::vector<std::string> newestFirst = {"screen_4x3_5.ppm", "screen_4x3_4.ppm", "screen_4x3_7.ppm",
                                                  "screen_4x3_0.ppm", "screen_4x3_2.ppm"};
    CHECK(Names(store.List()) == newestFirst);
    // Listing a second time gives the same order, and it is what makes the counts of exactly one
    // warning below mean something.
    CHECK(Names(store.List()) == newestFirst);
    for (const std::string& name : foreign) {
        CHECK(log.Count(name + " is not one of the game's photos") == 1);
        CHECK(Read(dir / name) == "not ours");
    }
    CHECK(log.Count("screen_4x3_3.ppm is not one of the game's photos") == 1);
    // The writer's temp file is passed over without a word, unlike the foreign files, since it is
    // expected to turn up now and then.
    CHECK_FALSE(log.Contains(".tmp"));
}

TEST_CASE("a full album holds 200 photos; a damaged one does not count, and stays on disk") {
    Engine e; // the data folder comes from its device services
    const fs::path dir = Fresh("cap");
    PhotoStore store(dir.string());
    REQUIRE(store.Prepare());
    // Writes one photo fewer than the limit, 199 of 200, each a valid picture of a single pixel.
    for (int i = 0; i < PhotoStore::kMaxPhotos - 1; ++i)
        Write(dir / ("screen_1x1_" + std::to_string(i) + ".ppm"), "P6\n1 1\n255\nabc");
    CHECK_FALSE(store.IsFull());
    // The number 500 is far above the limit, which shows that files are counted and numbers are
    // not.
    Write(dir / "screen_1x1_500.ppm", "P6\n1 1\n255\nabc");
    CHECK(store.IsFull());
    const std::vector<PhotoFile> photos = store.List();
    LogCapture log;
    // Marked twice to prove that it is reported once and taken off the count once: 200 less 1 is
    // 199, so there is room again although the file is still there.
    store.MarkDamaged(photos[0], "cut short");
    store.MarkDamaged(photos[0], "cut short");
    CHECK(log.Count("is damaged") == 1);
    CHECK_FALSE(store.IsFull());
    CHECK(fs::exists(photos[0].path));
}

TEST_CASE("deleting a photo takes its thumbnail with it; a photo that is not there is an error") {
    Engine e; // the data folder comes from its device services
    const fs::path dir = Fresh("delete");
    PhotoStore store(dir.string());
    REQUIRE(store.Prepare());
    WritePhoto(dir / "screen_4x3_0.ppm", 4, 3, 1);
    WritePhoto(dir / "screen_4x3_1.ppm", 4, 3, 2);
    std::vector<PhotoFile> photos = store.List();
    REQUIRE(photos.size() == 2);
    // Any content will do for the thumbnail, as deleting goes by its path and does not need a
    // picture in it.
    Write(store.ThumbnailPath(photos[0]), "thumb");
    CHECK(store.Delete(photos[0]));
    CHECK_FALSE(fs::exists(photos[0].path));
    CHECK_FALSE(fs::exists(store.ThumbnailPath(photos[0])));
    CHECK(fs::exists(photos[1].path));
    LogCapture log;
    // The list was read before the deletion, so its first entry now names a file that is gone.
    // Deleting it again returns false and logs the path.
    CHECK_FALSE(store.Delete(photos[0]));
    CHECK(log.Contains(LogLevel::Error, "cannot delete " + photos[0].path));
}

TEST_CASE("the first start moves the old folder's photos in: none lost, none replaced, the rest left there") {
    AlbumFixture f(true);
    const fs::path old = f.data / "screenshots";
    fs::create_directories(f.photos);
    fs::create_directories(old);
    WritePhoto(f.photos / "screen_4x3_0.ppm", 4, 3, 10, 5); // taken since, already in the album
    WritePhoto(old / "screen_4x3_0.ppm", 4, 3, 20, 300);
    WritePhoto(old / "screen_4x3_1.ppm", 4, 3, 30, 200);
    WritePhoto(old / "screen_8x6_0.ppm", 8, 6, 40, 100);
    Write(old / "notes.txt", "not a photo");
    // All contents are read before the move, because afterwards the names have changed and only
    // the bytes tell which photo is which.
    const std::string keep = Read(f.photos / "screen_4x3_0.ppm");
    const std::string first = Read(old / "screen_4x3_0.ppm"), second = Read(old / "screen_4x3_1.ppm"),
                      third = Read(old / "screen_8x6_0.ppm");
    const auto firstTime = fs::last_write_time(old / "screen_4x3_0.ppm");

    // Asking for the store sets off the move; up to here the files have just been put in place.
    f.Store();
    CHECK(f.Files() == std::vector<std::string>{"screen_4x3_0.ppm", "screen_4x3_1.ppm", "screen_4x3_2.ppm",
                                                "screen_8x6_0.ppm"});
    CHECK(Read(f.photos / "screen_4x3_0.ppm") == keep);
    // Name 0 was taken, so the old 0 became 1, and the old 1 found 1 taken and became 2.
    CHECK(Read(f.photos / "screen_4x3_1.ppm") == first);
    CHECK(Read(f.photos / "screen_4x3_2.ppm") == second);
    // A name is made of size and number together, so the 8 by 6 photo does not clash with the 4 by
    // 3 one of the same number and keeps its 0.
    CHECK(Read(f.photos / "screen_8x6_0.ppm") == third);
    // Moved, not copied: each keeps its time, so the album's order is the order they were taken in.
    CHECK(fs::last_write_time(f.photos / "screen_4x3_1.ppm") == firstTime);
    // By age the order is 5, 100, 200 and 300. The old photo 1, now 2, is newer than the old photo
    // 0, now 1, so the new numbers do not decide the order.
    CHECK(Names(f.Store().List()) == std::vector<std::string>{"screen_4x3_0.ppm", "screen_8x6_0.ppm",
                                                              "screen_4x3_2.ppm", "screen_4x3_1.ppm"});
    CHECK(Read(old / "notes.txt") == "not a photo");
    CHECK_FALSE(fs::exists(old / "screen_4x3_1.ppm"));
}
