/*
 * Resolves paths against the app's data folder, and creates or lists the folders they name.
 * CreateDirectory and ListFiles send their input through ResolvePath first, log a warning if it
 * refuses, and touch the disk only with the resolved form. ResolvePath works on the text of the
 * path alone, so nothing needs to exist yet. ListFiles filters the names it finds through
 * MatchesPattern.
 */
#include "engine/services/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/LinkPolicy.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Drops empty and "." parts, so "/a/b/" and "/a/./b" both give "/", "a", "b" and compare as equal.
std::vector<std::string> Components(const fs::path& path) {
    std::vector<std::string> parts;
    for (const fs::path& part : path)
        if (!part.empty() && part != ".") parts.push_back(part.string());
    return parts;
}

// Compares whole components: "/data2" is not inside "/data", though its text starts the same. A
// folder counts as inside itself.
bool IsInside(const fs::path& path, const fs::path& folder) {
    const std::vector<std::string> inner = Components(path);
    const std::vector<std::string> outer = Components(folder);
    return inner.size() >= outer.size() && std::equal(outer.begin(), outer.end(), inner.begin());
}

std::string WithoutTrailingSlash(std::string text) {
    // Stops at one character so that the root "/" survives.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

} // namespace

bool DataFolder::ResolvePath(const std::string& path, std::string& resolved, std::string& reason) {
    if (path.empty()) {
        reason = "empty path";
        return false;
    }
    // File calls that take C strings would end the path at the NUL and act on a shorter one.
    if (path.find('\0') != std::string::npos) {
        reason = "path contains a NUL byte";
        return false;
    }
    const std::string base = Application::PersistentDataPath();
    const fs::path given(path);
    if (given.is_relative() && base.empty()) {
        reason = "relative path and no data folder";
        return false;
    }
    const fs::path full = given.is_relative() ? fs::path(base) / given : given;
    const fs::path normal = full.lexically_normal();
    // Only a path containing ".." is held to the data folder. With "/data" as the base,
    // "photos/../x" becomes "/data/x" and passes, while "../x" becomes "/x" and is refused.
    bool climbs = false;
    for (const fs::path& part : given)
        if (part == "..") climbs = true;
    if (climbs && (base.empty() || !IsInside(normal, fs::path(base).lexically_normal()))) {
        reason = "\"..\" leads out of the data folder";
        return false;
    }
    resolved = WithoutTrailingSlash(normal.string());
    return true;
}

bool DataFolder::CreateDirectory(const std::string& path) {
    std::string resolved, reason;
    if (!ResolvePath(path, resolved, reason)) {
        Log::Warning("DataFolder: refused to create \"" + LinkPolicy::ForLog(path) + "\": " + reason);
        return false;
    }
    std::error_code error;
    fs::create_directories(resolved, error);
    // The result is judged by what is there now, since create_directories also returns false for a
    // folder that already existed.
    if (fs::is_directory(resolved)) return true;
    Log::Warning("DataFolder: cannot create " + resolved + (error ? ": " + error.message() : ""));
    return false;
}

std::vector<std::string> DataFolder::ListFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::string resolved, reason;
    if (!ResolvePath(folder, resolved, reason)) {
        Log::Warning("DataFolder: refused to list \"" + LinkPolicy::ForLog(folder) + "\": " + reason);
        return names;
    }
    if (pattern.find('/') != std::string::npos) {
        Log::Warning("DataFolder: a file pattern names no folder: \"" + LinkPolicy::ForLog(pattern) + "\"");
        return names;
    }
    std::error_code error;
    if (!fs::exists(resolved, error)) return names;
    fs::directory_iterator it(resolved, error);
    if (error) {
        Log::Warning("DataFolder: cannot list " + resolved + ": " + error.message());
        return names;
    }
    // A failed increment sets the error and turns the iterator into the end one, so the loop stops
    // and the names found so far are still returned.
    for (; it != fs::directory_iterator(); it.increment(error)) {
        // Kept apart from the loop's error: an entry whose type cannot be read is skipped without
        // ending the listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) {
            const std::string name = it->path().filename().string();
            if (MatchesPattern(name, pattern)) names.push_back(name);
        }
    }
    if (error) Log::Warning("DataFolder: listing " + resolved + " stopped early: " + error.message());
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

bool DataFolder::MatchesPattern(const std::string& name, const std::string& pattern) {
    // Two-pointer match with one backtrack point: linear in practice, no recursion on long names.
    size_t n = 0, p = 0;
    size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // Remembers the star and where it began; at first it matches nothing.
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starP != std::string::npos) {
            // On a mismatch the last star takes one more character and the rest of the pattern
            // starts over. For "ab.png" and "*.png" the star grows over "a", then "b", and ".png"
            // matches from there.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over at the end may match nothing, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace engine
