/*
 * Opens a path, checks through the open descriptor that it is a regular file, then reads it in
 * pieces up to a byte limit. The flag ok carries a failure past the remaining steps, so closing
 * the descriptor and dropping partial contents happen in one place.
 */
#include "engine/services/SmallFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Picks the largest unit that divides evenly, so the figure is exact: 1048576 gives "1 MB", 1536
// gives "1536 bytes".
std::string Size(std::size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes) + " bytes";
}

} // namespace

bool SmallFile::Read(const std::string& path, std::size_t maxBytes, std::string& contents,
                     std::string& error) {
    contents.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer before fstat can refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        error = ErrnoText();
    } else if (!S_ISREG(info.st_mode)) {
        error = std::string("it is ") + KindOf(info.st_mode) + ", not a regular file";
        ok = false;
    }
    // The size on record can lie (files under /proc say 0), so the limit is kept while reading.
    char buffer[16 * 1024];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            // A signal interrupted the read before any data arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            error = ErrnoText();
            ok = false;
            break;
        }
        // Tested before appending, so contents never grows past maxBytes; a file of exactly
        // maxBytes is accepted.
        if (contents.size() + static_cast<std::size_t>(got) > maxBytes) {
            error = "it is larger than " + Size(maxBytes);
            ok = false;
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (!ok) contents.clear();
    return ok;
}

} // namespace engine
