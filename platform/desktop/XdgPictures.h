#pragma once
#include <string>

namespace platform {

// The user's pictures folder on a desktop that follows the XDG base directories: the
// XDG_PICTURES_DIR line of "user-dirs.dirs" in $XDG_CONFIG_HOME (or ~/.config), else
// ~/Pictures. Photos the player keeps on the device are copied there.
class XdgPictures {
  public:
    // The folder, from the environment and the user-dirs file; empty without a home folder.
    static std::string Folder();
    // The same, from given values (tests): `userDirs` is the text of the user-dirs file, empty
    // when there is none.
    static std::string FolderFrom(const std::string& home, const std::string& userDirs);
    // Copies the picture at `path` into `folder` (made when missing) as "petal-salon-<name>",
    // or with a number added when that is taken: never over a file that is there. False with
    // the reason; `savedAs` is the file written.
    static bool CopyIn(const std::string& path, const std::string& folder, std::string& savedAs,
                       std::string& error);
};

} // namespace platform
