/*
 * Exercises two static functions of XdgPictures. FolderFrom gets a home path and the text of a
 * user-dirs file and answers with a folder, so its cases need no disk. CopyIn works on real files,
 * in a scratch tree under PETAL_TEST_BIN_DIR that is wiped before and after, and it hands back
 * either the path it chose or an error text through its last two arguments.
 */
#include <doctest/doctest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/desktop/XdgPictures.h"

using platform::XdgPictures;
namespace fs = std::filesystem;

TEST_CASE("the pictures folder: the user-dirs line when it is sound, else ~/Pictures") {
    struct Case {
        const char* what;
        std::string userDirs;
        std::string folder;
    };
    for (const Case& c : {
             Case{"no file", "", "/home/ada/Pictures"},
             Case{"the usual line", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                  "/home/ada/Bilder"},
             Case{"an absolute path", "XDG_PICTURES_DIR=\"/media/photos/\"\n", "/media/photos"},
             Case{"the last line wins", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n",
                  "/home/ada/B"},
             Case{"a commented line", "#XDG_PICTURES_DIR=\"$HOME/Hidden\"\n", "/home/ada/Pictures"},
             Case{"no quotes", "XDG_PICTURES_DIR=$HOME/Bare\n", "/home/ada/Pictures"},
             Case{"a relative path", "XDG_PICTURES_DIR=\"Pictures2\"\n", "/home/ada/Pictures"},
             Case{"a way up", "XDG_PICTURES_DIR=\"$HOME/../../etc\"\n", "/home/ada/Pictures"},
             Case{"another folder's line", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/ada/Pictures"},
             Case{"$HOMEX is not $HOME", "XDG_PICTURES_DIR=\"$HOMEX/P\"\n", "/home/ada/Pictures"},
         }) {
        // Names the failing row in the report, since the CHECK below is the same for each of them.
        CAPTURE(c.what);
        CHECK(XdgPictures::FolderFrom("/home/ada", c.userDirs) == c.folder);
    }
    // An empty home gives an empty folder, even though this absolute path would not need the home
    // at all.
    CHECK(XdgPictures::FolderFrom("", "XDG_PICTURES_DIR=\"/media/photos\"\n").empty());
}

TEST_CASE("a photo is copied into the pictures folder under a name of its own, never over a file there") {
    const fs::path root = fs::path(PETAL_TEST_BIN_DIR) / "xdg-pictures";
    // A copy left by a run that stopped halfway would take the plain name, and the first CopyIn
    // would then not get it.
    fs::remove_all(root);
    fs::create_directories(root / "data");
    const fs::path photo = root / "data" / "screen_960x540_4.png";
    std::ofstream(photo, std::ios::binary) << "the photo";
    const fs::path pictures = root / "home" / "Pictures"; // not there yet: made on the way

    std::string savedAs, error;
    REQUIRE(XdgPictures::CopyIn(photo.string(), pictures.string(), savedAs, error));
    CHECK(savedAs == (pictures / "petal-salon-screen_960x540_4.png").string());
    // The same photo again: its plain name is taken now, so the number goes in before the
    // extension.
    REQUIRE(XdgPictures::CopyIn(photo.string(), pictures.string(), savedAs, error));
    CHECK(savedAs == (pictures / "petal-salon-screen_960x540_4-2.png").string());
    // Reading both files back shows that the second copy left the first one whole.
    for (const char* name : {"petal-salon-screen_960x540_4.png", "petal-salon-screen_960x540_4-2.png"}) {
        std::ifstream in(pictures / name, std::ios::binary);
        CHECK(std::string(std::istreambuf_iterator<char>(in), {}) == "the photo");
    }

    CHECK_FALSE(
        XdgPictures::CopyIn((root / "data" / "gone.png").string(), pictures.string(), savedAs, error));
    CHECK(error.find("cannot read") != std::string::npos);
    // A plain file stands where a parent folder is needed, so making the folder fails whatever the
    // user's permissions are.
    std::ofstream(root / "file") << "x";
    CHECK_FALSE(XdgPictures::CopyIn(photo.string(), (root / "file" / "Pictures").string(), savedAs, error));
    CHECK(error.find("cannot make the folder") != std::string::npos);
    fs::remove_all(root);
}
