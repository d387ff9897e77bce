/*
 * Loads the settings file in pieces, hands its replacement to AtomicFile, and copies a damaged
 * file aside. Load opens the path, checks the file type through the descriptor and feeds a
 * SettingsFileReader, which does the parsing and counts the damage. Failures come back as a status
 * or an error text built from errno, so that text has to be made before another call can change
 * errno.
 */
#include "engine/settings/SettingsFile.h"

#include "engine/services/AtomicFile.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

std::string ErrnoText(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::error_code(errno, std::generic_category()).message();
}

// Closes on every exit path, including early error returns.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }
    // Reports what the destructor cannot: close may return a write error that surfaced late. fd
    // becomes -1 even on failure, because the number may already belong to another file when the
    // destructor runs.
    bool Close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

  private:
    int fd;
};

// write may take fewer bytes than offered, so the loop continues from where it stopped: with 4096
// of 65536 taken, it goes on at data + 4096 with 61440 left.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Returns 0 at the end of the file and a negative value for an error other than an interrupting
// signal.
ssize_t ReadSome(int fd, char* buffer, size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    // On a return of 0 the buffer's contents are unspecified, so fixed text is used instead.
    if (std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts) == 0) return "unknown";
    return text;
}

} // namespace

SettingsFileLoad SettingsFile::Load(const std::string& path) {
    SettingsFileLoad result;
    // O_NONBLOCK so that a FIFO at the path cannot hang start-up before fstat rejects it.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) {
        // A missing file leaves error empty, because a first run is not a failure.
        if (errno == ENOENT) {
            result.status = SettingsFileLoad::Status::Missing;
        } else {
            result.status =
                errno == EISDIR ? SettingsFileLoad::Status::NotAFile : SettingsFileLoad::Status::Unreadable;
            result.error = ErrnoText("cannot open", path);
        }
        return result;
    }
    struct stat info {};
    // A directory opens without error under O_RDONLY, so it is this mode check that turns it away.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = SettingsFileLoad::Status::NotAFile;
        result.error = path + " is not a regular file";
        return result;
    }

    result.status = SettingsFileLoad::Status::Loaded;
    SettingsFileReader reader;
    std::vector<char> buffer(64 * 1024);
    size_t total = 0;
    for (;;) {
        const ssize_t got = ReadSome(file.Get(), buffer.data(), buffer.size());
        if (got == 0) break;
        // The status stays Loaded: entries read before the failure are kept, and the loss shows in
        // error and as one damaged line.
        if (got < 0) {
            result.error = ErrnoText("read failed on", path);
            reader.GiveUp();
            break;
        }
        reader.Feed(std::string_view(buffer.data(), static_cast<size_t>(got)));
        total += static_cast<size_t>(got);
        // A file of exactly kMaxFileBytes is still complete, so one more byte is asked for; a
        // result of 0 means the end was reached and nothing is given up.
        if (total >= kMaxFileBytes) {
            char probe;
            if (ReadSome(file.Get(), &probe, 1) != 0) {
                // Whatever lies beyond the limit is given up as a whole.
                reader.GiveUp();
                result.error = path + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
            }
            break;
        }
    }
    // Assigns only the base part of result, so the status and error set above survive.
    static_cast<SettingsContent&>(result) = reader.Finish();
    return result;
}

bool SettingsFile::WriteAtomically(const std::string& path, const std::string& contents, std::string& error) {
    return AtomicFile::Write(path, contents, error);
}

std::string SettingsFile::CopyAside(const std::string& path, std::string& error) {
    FileDescriptor source(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (source.Get() < 0) {
        error = ErrnoText("cannot open", path);
        return {};
    }
    // The stamp counts whole seconds, so two copies made within the same second want the same
    // name; the loop below settles that.
    const std::string base = path + ".damaged-" + LocalTimeStamp();
    std::string aside;
    int target = -1;
    // Tries base, then base-2 up to base-1000. Only EEXIST moves on to the next name; any other
    // error leaves the loop at once, with errno still describing it.
    for (int attempt = 1; attempt <= 1000 && target < 0; ++attempt) {
        aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // O_EXCL: an earlier copy is never overwritten, even by a racing start.
        target = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (target < 0 && errno != EEXIST) break;
    }
    if (target < 0) {
        error = ErrnoText("cannot create", aside);
        return {};
    }
    FileDescriptor copy(target);
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ReadSome(source.Get(), buffer.data(), buffer.size());
        if (got == 0) break;
        if (got < 0 || !WriteAll(copy.Get(), buffer.data(), static_cast<size_t>(got))) {
            error = ErrnoText("cannot copy to", aside);
            return {};
        }
    }
    // The path is returned only after the data was synced and close succeeded. If fsync fails,
    // Close is skipped and the destructor closes the descriptor.
    if (::fsync(copy.Get()) != 0 || !copy.Close()) {
        error = ErrnoText("cannot sync", aside);
        return {};
    }
    return aside;
}

} // namespace engine
