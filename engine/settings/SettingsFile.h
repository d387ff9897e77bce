#pragma once
#include <map>
#include <string>

#include "engine/settings/SettingsFileReader.h"

namespace engine {

struct SettingsFileLoad : SettingsContent {
    enum class Status {
        Missing,    // no file yet: a first run
        Loaded,     // read to the end (possibly with damaged lines)
        NotAFile,   // a directory or another non-regular file stands at the path
        Unreadable, // exists but cannot be opened
    };
    Status status = Status::Missing;
    std::string error;
};

// The file side of the stored settings: a bounded, never-throwing reader and an atomic writer.
class SettingsFile {
  public:
    // Past this the rest of the file counts as one damaged line, so a runaway file cannot stall start-up.
    static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;

    static SettingsFileLoad Load(const std::string& path);
    // Through a temp file of a unique name (AtomicFile): a crash at any point leaves either the old
    // or the new file, never a mix, and two games on one folder never write into each other's temp.
    static bool WriteAtomically(const std::string& path, const std::string& contents, std::string& error);
    // Copies the file to "<path>.damaged-<local time>" (with a "-N" suffix if taken); never
    // overwrites an earlier copy. Returns the copy's path, or empty with `error` set.
    static std::string CopyAside(const std::string& path, std::string& error);
    // The one fixed temp name earlier versions wrote through; a crash may have left it behind.
    static std::string LegacyTempPath(const std::string& path) { return path + ".tmp"; }
};

} // namespace engine
