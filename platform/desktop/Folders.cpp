/*
 * Creates a folder path one level at a time, from the top down.
 */
#include "platform/desktop/Folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace platform {

bool Folders::Make(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        // Starting at 1 skips the root slash: "/a/b" makes "/a", then "/a/b".
        if (i < path.size() && path[i] != '/') continue;
        std::string part = path.substr(0, i);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // EEXIST also comes back for a plain file, so this confirms a folder.
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace platform
