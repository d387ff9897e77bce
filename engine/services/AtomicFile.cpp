/*
 * Writes bytes to a hidden, randomly named temp file beside the target, syncs it, moves it to its
 * final name and syncs the folder. Write and WriteNew share WriteThroughTemp and differ in the
 * move: a plain rename replaces, while MoveIntoFreeName gives AlreadyThere when the name is taken.
 * MoveNew applies that same no-replace step to an existing file. The lock a writer holds on its
 * temp file is what RemoveStaleTemps probes, along with the file's age, to tell a live write from
 * an abandoned one.
 */
#include "engine/services/AtomicFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view kTempEnd = ".tmp";
// RandomChars produces this many characters and IsTempName expects exactly as many, so after a
// change here temp files left with the old length are no longer recognised.
constexpr size_t kRandomChars = 8;

// Callers name the file they wrote; the reason names only what went wrong on the way.
std::string Reason(const std::string& what) {
    // Reads errno, so it has to run before a clean-up call such as unlink can overwrite it.
    return what + ": " + std::error_code(errno, std::generic_category()).message();
}

// Closes on every exit path.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        // A negative descriptor is a failed open; there is nothing to close.
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }

  private:
    int fd;
};

// write may take fewer bytes than offered, so the loop goes on from where it stopped: if 4 of 10
// bytes are taken, data moves on by 4 and size becomes 6. Empty input writes nothing and succeeds.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal came before anything was written; the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // For "/a.txt" the slash is at 0, and cutting there would leave no folder name at all.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RandomChars() {
    // The generator and seededFor are shared by all threads, so the lock covers both seeding and
    // drawing.
    static std::mutex lock;
    static std::mt19937_64 random;
    static pid_t seededFor = 0;
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::lock_guard<std::mutex> guard(lock);
    // A forked child must not repeat its parent's names (nor its siblings').
    if (seededFor != ::getpid()) {
        seededFor = ::getpid();
        std::random_device device;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        // std::random_device may be deterministic on some platforms; the clock and the process id
        // still vary the seed there.
        std::seed_seq seed{device(), device(), static_cast<unsigned>(now), static_cast<unsigned>(now >> 32),
                           static_cast<unsigned>(seededFor)};
        random.seed(seed);
    }
    std::string out;
    // sizeof counts the closing NUL, so one is taken off to leave the 36 letters and digits that
    // IsTempName accepts.
    for (size_t i = 0; i < kRandomChars; ++i)
        out += kChars[random() % (sizeof kChars - 1)];
    return out;
}

bool SyncFolder(const std::string& folder, std::string& error) {
    // Syncing a file does not by itself make its directory entry durable; that takes an fsync on
    // the folder.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) {
        error = Reason("cannot open the folder " + folder);
        return false;
    }
    // Some file systems cannot sync a folder; the rename itself has still happened.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        error = Reason("cannot sync the folder " + folder);
        return false;
    }
    return true;
}

// Puts `temp` at `path` only if nothing is there. Atomic where the file system can do it; on
// one that has neither a no-replace rename nor hard links the check and the rename are two steps.
AtomicFile::Outcome MoveIntoFreeName(const std::string& temp, const std::string& path, std::string& error) {
#if defined(__GLIBC__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return AtomicFile::Outcome::Written;
    if (errno == EEXIST) return AtomicFile::Outcome::AlreadyThere;
    // These three mean that the kernel or the file system does not support the flag, so the hard
    // link below is tried; any other error is final.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        error = Reason("cannot move the temp file into place");
        return AtomicFile::Outcome::Failed;
    }
#endif
    // link fails with EEXIST when the name is taken, so it never replaces. For a moment the file
    // has both names, then the temp one is dropped.
    if (::link(temp.c_str(), path.c_str()) == 0) {
        ::unlink(temp.c_str());
        return AtomicFile::Outcome::Written;
    }
    if (errno == EEXIST) return AtomicFile::Outcome::AlreadyThere;
    // No hard links here: EPERM or ENOTSUP on Linux, EMLINK from the browser's file system.
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK) {
        error = Reason("cannot link the temp file into place");
        return AtomicFile::Outcome::Failed;
    }
    struct stat info {};
    // lstat does not follow links, so even a dangling symlink counts as occupying the name.
    if (::lstat(path.c_str(), &info) == 0) return AtomicFile::Outcome::AlreadyThere;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = Reason("cannot move the temp file into place");
        return AtomicFile::Outcome::Failed;
    }
    return AtomicFile::Outcome::Written;
}

AtomicFile::Outcome WriteThroughTemp(const std::string& path, std::string_view bytes, bool replace,
                                     std::string& error) {
    if (path.empty() || path.back() == '/') {
        error = "no file name in the path";
        return AtomicFile::Outcome::Failed;
    }
    const std::string folder = FolderOf(path);
    struct stat info {};
    // Without replace this only saves writing a file that has no place to go. The deciding check
    // is in MoveIntoFreeName, since another writer can take the name in the meantime.
    if (::lstat(path.c_str(), &info) == 0) {
        if (!replace) return AtomicFile::Outcome::AlreadyThere;
        // A symlink passes, and the rename then replaces the link itself, not the file it points
        // to.
        if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
            error = "it is not a regular file; it is left as it is";
            return AtomicFile::Outcome::Failed;
        }
    }

    std::string temp;
    int fd = -1;
    // Only EEXIST, a clash of names, leads to another draw; any other error ends the loop at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // "/data/save.json" gives a name like "/data/.save.json.k3x9q0ab.tmp". Staying in the
        // target's folder keeps the rename within one file system.
        temp =
            (folder == "/" ? "" : folder) + "/." + NameOf(path) + "." + RandomChars() + std::string(kTempEnd);
        // O_EXCL never opens an existing name, a planted symlink included; O_NOFOLLOW says so twice.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = Reason("cannot create a temp file in " + folder);
        return AtomicFile::Outcome::Failed;
    }
    Descriptor file(fd);
    // Held until the temp file has its final name, so a clean-up elsewhere leaves it alone.
    ::flock(file.Get(), LOCK_EX);
    const auto fail = [&](const char* what) {
        error = Reason(what);
        ::unlink(temp.c_str());
        return AtomicFile::Outcome::Failed;
    };
    if (!WriteAll(file.Get(), bytes.data(), bytes.size())) return fail("cannot write");
    // The contents must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(file.Get()) != 0) return fail("cannot sync");

    AtomicFile::Outcome outcome = AtomicFile::Outcome::Written;
    if (replace) {
        if (::rename(temp.c_str(), path.c_str()) != 0) {
            error = Reason("cannot move the temp file into place");
            outcome = AtomicFile::Outcome::Failed;
        }
    } else {
        outcome = MoveIntoFreeName(temp, path, error);
    }
    // The temp file still has its own name here, after AlreadyThere as well as after Failed, so it
    // has to be removed.
    if (outcome != AtomicFile::Outcome::Written) {
        ::unlink(temp.c_str());
        return outcome;
    }
    // When only the folder sync fails, the result is Failed although the new file already stands
    // at `path`.
    return SyncFolder(folder, error) ? outcome : AtomicFile::Outcome::Failed;
}

} // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string& error) {
    return WriteThroughTemp(path, bytes, true, error) == Outcome::Written;
}

AtomicFile::Outcome AtomicFile::WriteNew(const std::string& path, std::string_view bytes,
                                         std::string& error) {
    return WriteThroughTemp(path, bytes, false, error);
}

AtomicFile::Outcome AtomicFile::MoveNew(const std::string& from, const std::string& to, std::string& error) {
    struct stat info {};
    // lstat again: a symlink is refused even if it leads to a regular file.
    if (::lstat(from.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "it is not a regular file";
        return Outcome::Failed;
    }
    const Outcome outcome = MoveIntoFreeName(from, to, error);
    if (outcome != Outcome::Written) return outcome;
    // The file is in its new place whatever the syncs say; they only make that stick sooner.
    std::string ignored;
    SyncFolder(FolderOf(to), ignored);
    SyncFolder(FolderOf(from), ignored);
    return outcome;
}

bool AtomicFile::IsTempName(std::string_view name) {
    // 1 + 8 + 4 = 13 characters: a dot, the random part and ".tmp".
    const size_t tail = 1 + kRandomChars + kTempEnd.size();
    // The shortest temp name has 15 characters, such as ".a.k3x9q0ab.tmp": the leading dot, one
    // character of the target's name and the tail. This also keeps the offsets below in range.
    if (name.size() < 2 + tail || name[0] != '.') return false;
    if (name.substr(name.size() - kTempEnd.size()) != kTempEnd) return false;
    const std::string_view random = name.substr(name.size() - kTempEnd.size() - kRandomChars, kRandomChars);
    if (name[name.size() - tail] != '.') return false;
    for (char c : random)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

int AtomicFile::RemoveStaleTemps(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsTempName(name)) continue;
        const std::string path = folder + "/" + name;
        // O_NONBLOCK keeps the open from waiting on a FIFO of such a name, and O_NOFOLLOW makes a
        // symlink fail. Type and age are then read from the descriptor, so they belong to the file
        // that was opened.
        Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // A writer holds its lock from just after creating the file; the age covers that instant.
        if (now - info.st_mtime < kStaleTempSeconds) continue;
        // LOCK_NB fails at once while a writer holds the lock, and the file is skipped. A lock
        // gained here ends when the descriptor closes at the end of the round.
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace engine
