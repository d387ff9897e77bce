#pragma once
#include <map>
#include <string>

namespace engine {

struct SettingsFileLoad {
    enum class Status {
        Missing,    // no file yet: a first run
        Loaded,     // read to the end (possibly with damaged lines)
        NotAFile,   // a directory or another non-regular file stands at the path
        Unreadable, // exists but cannot be opened
    };
    Status status = Status::Missing;
    std::map<std::string, int> entries;
    int damagedLines = 0;
    std::string error;
};

// The file side of the stored settings: a bounded, never-throwing reader and an atomic writer.
class SettingsFile {
  public:
    // Lines longer than this cannot be ours; they are skipped without being held in memory.
    static constexpr size_t kMaxLineBytes = 64 * 1024;
    // Past this the rest of the file counts as one damaged line, so a runaway file cannot stall start-up.
    static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;

    static SettingsFileLoad Load(const std::string& path);
    // write temp in the same folder, fsync it, rename over the target, fsync the folder: a crash at
    // any point leaves either the old or the new file, never a mix.
    static bool WriteAtomically(const std::string& path, const std::string& contents, std::string& error);
    // Copies the file to "<path>.damaged-<local time>" (with a "-N" suffix if taken); never
    // overwrites an earlier copy. Returns the copy's path, or empty with `error` set.
    static std::string CopyAside(const std::string& path, std::string& error);
    static std::string TempPath(const std::string& path) { return path + ".tmp"; }
};

} // namespace engine
