/*
 * Finds the user's pictures folder and copies pictures into it. Folder gathers the environment and
 * the user-dirs text and passes them to FolderFrom, which does the choosing without touching the
 * system. CopyIn takes the folder as an argument, and an empty one, the sign of a missing home
 * folder, becomes an error there.
 */
#include "platform/desktop/XdgPictures.h"

#include <cstdlib>
#include <sstream>

#include "engine/services/AtomicFile.h"
#include "engine/services/SmallFile.h"
#include "platform/desktop/Folders.h"

namespace platform {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of the XDG_PICTURES_DIR line: "$HOME/..." or an absolute path, in double quotes.
std::string PicturesLine(const std::string& home, const std::string& userDirs) {
    std::istringstream lines(userDirs);
    std::string line, found;
    // Unusable lines are skipped rather than ending the search, and a later valid line replaces an
    // earlier one.
    while (std::getline(lines, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string key = "XDG_PICTURES_DIR=";
        if (line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.pop_back();
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        // The sixth character is checked so that "$HOMEWORK/x" is not taken for $HOME. With home
        // "/home/a", "$HOME/Pics" becomes "/home/a/Pics".
        if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
            value = home + value.substr(5);
        // Only an absolute path, and no way up out of it: a broken file falls back to ~/Pictures.
        if (value.empty() || value[0] != '/' || value.find("/../") != std::string::npos) continue;
        found = value;
    }
    return found;
}

} // namespace

std::string XdgPictures::FolderFrom(const std::string& home, const std::string& userDirs) {
    if (home.empty()) return "";
    std::string folder = PicturesLine(home, userDirs);
    if (folder.empty()) folder = home + "/Pictures";
    // Drops trailing slashes so that CopyIn can add its own, but keeps a lone "/".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string XdgPictures::Folder() {
    const std::string home = Env("HOME");
    std::string config = Env("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as if it were unset.
    if (config.empty() || config[0] != '/') config = home + "/.config";
    std::string userDirs, ignored;
    // A failed read is not reported, because the user-dirs file is optional and FolderFrom has a
    // fallback.
    if (!home.empty()) engine::SmallFile::Read(config + "/user-dirs.dirs", 64 * 1024, userDirs, ignored);
    return FolderFrom(home, userDirs);
}

bool XdgPictures::CopyIn(const std::string& path, const std::string& folder, std::string& savedAs,
                         std::string& error) {
    if (folder.empty()) {
        error = "there is no home folder";
        return false;
    }
    // The picture is read before the folder is made, so an unreadable one does not leave a new
    // empty folder behind.
    std::string bytes;
    if (!engine::SmallFile::Read(path, std::size_t(64) << 20, bytes, error)) {
        error = "cannot read " + path + ": " + error;
        return false;
    }
    if (!Folders::Make(folder)) {
        error = "cannot make the folder " + folder;
        return false;
    }
    const std::size_t slash = path.rfind('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    // Splits at the last dot so that a number can go before the extension. Without a dot,
    // substr(0, npos) takes the whole name and the extension is empty.
    const std::size_t dot = name.rfind('.');
    const std::string stem = "petal-salon-" + name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    // The first try has no number: "cat.png" becomes "petal-salon-cat.png", then
    // "petal-salon-cat-2.png", and so on up to 1000.
    for (int n = 1; n <= 1000; ++n) {
        const std::string candidate =
            folder + "/" + stem + (n == 1 ? std::string() : "-" + std::to_string(n)) + extension;
        switch (engine::AtomicFile::WriteNew(candidate, bytes, error)) {
        case engine::AtomicFile::Outcome::Written:
            savedAs = candidate;
            return true;
        case engine::AtomicFile::Outcome::AlreadyThere:
            // Inside the switch this continues the for loop, moving on to the next number; a real
            // write failure stops at once instead.
            continue;
        case engine::AtomicFile::Outcome::Failed:
            error = "cannot write " + candidate + ": " + error;
            return false;
        }
    }
    error = "every name for it in " + folder + " is taken";
    return false;
}

} // namespace platform
