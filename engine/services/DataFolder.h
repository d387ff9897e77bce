#pragma once
#include <string>
#include <vector>

namespace engine {

// Folder helpers for files the game keeps in its data folder (the photos). A relative path is
// taken under Application::PersistentDataPath(); a path whose ".." would climb out of the data
// folder is refused, so configuration cannot point writes elsewhere by accident.
class DataFolder {
  public:
    // Creates the folder and any missing parents. True when it exists as a folder afterwards.
    static bool CreateDirectory(const std::string& path);
    // Names (not paths) of the regular files directly in `folder` that match `pattern`, sorted.
    // A missing folder has no files.
    static std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);

    // '*' matches any run of characters (also none); every other character matches itself.
    static bool MatchesPattern(const std::string& name, const std::string& pattern);
    // The normalised absolute-or-data-folder path, or false (with the reason) when refused.
    static bool ResolvePath(const std::string& path, std::string& resolved, std::string& reason);
};

} // namespace engine
