/*
 * Keeps integer settings in a map and rewrites the whole settings file on each change that needs
 * it. An empty filePath means memory-only mode, in which Save returns at once, so Open assigns it
 * only after the load has shown that the path may be written. SetInt, DeleteKey and DeleteAll
 * change the map first and then call Save, which serializes all of it. While writeFailing is set
 * the file lags behind the map, so even a change that alters nothing goes on to Save as a retry.
 */
#include "engine/settings/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/SettingsFileFormat.h"

#include <unistd.h>

#include <filesystem>

namespace engine {

void SettingsStore::Open(const std::string& path) {
    // Resetting everything first leaves an empty, memory-only store on each early return below,
    // also when a store is opened a second time.
    values.clear();
    filePath.clear();
    writeFailing = false;
    if (path.empty()) {
        Log::Warning("StoredSettings: no file given; settings are kept in memory only");
        return;
    }

    SettingsFileLoad load = SettingsFile::Load(path);
    if (load.status == SettingsFileLoad::Status::Missing || load.status == SettingsFileLoad::Status::Loaded) {
        // Temp files of writes that were cut short never replaced the real file. Another game
        // writing into the same folder right now keeps its own.
        const std::string folder = std::filesystem::path(path).parent_path().string();
        // A bare file name such as "a.txt" has an empty parent path, so the current folder is
        // passed instead.
        AtomicFile::RemoveStaleTemps(folder.empty() ? "." : folder);
        ::unlink(SettingsFile::LegacyTempPath(path).c_str());
    }
    switch (load.status) {
    case SettingsFileLoad::Status::Missing:
        // Keeping the path although there is no file lets the first change create it.
        filePath = path;
        Log::Message("StoredSettings: " + path + " does not exist yet; starting from defaults");
        return;
    case SettingsFileLoad::Status::NotAFile:
    case SettingsFileLoad::Status::Unreadable:
        // Writing here would replace something we could not read, so keep to memory.
        Log::Error("StoredSettings: " + load.error + "; settings are kept in memory only this run");
        return;
    case SettingsFileLoad::Status::Loaded:
        break;
    }

    values = std::move(load.entries);
    // Must be set before the Save at the end, which does nothing without a path.
    filePath = path;
    if (!load.Damaged()) return;

    std::string error;
    // The copy has to be taken before Save replaces the damaged file with the entries that could
    // be kept.
    const std::string aside = SettingsFile::CopyAside(path, error);
    std::string text = "StoredSettings: " + path + " was damaged: ";
    if (load.empty) text += "it is empty, ";
    if (load.damagedLines > 0) text += std::to_string(load.damagedLines) + " unreadable line(s) lost, ";
    if (load.missingLines > 0)
        text += "cut short by " + std::to_string(load.missingLines) + " of its " +
                std::to_string(load.declaredEntries) + " entry line(s), ";
    if (load.surplusEntries > 0)
        text += std::to_string(load.surplusEntries) + " entry line(s) more than it declares, ";
    text += std::to_string(values.size()) + " entries kept";
    if (!load.error.empty()) text += " (" + load.error + ")";
    text += aside.empty() ? "; could not keep a copy: " + error : "; damaged file copied to " + aside;
    Log::Warning(text);
    Save();
}

void SettingsStore::Close() {
    values.clear();
    filePath.clear();
    writeFailing = false;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    // A lookup with find leaves an unknown key absent, so reading a default does not create an
    // entry that HasKey would see or Save would write.
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    const auto found = values.find(key);
    // An unchanged value needs no disk write, unless the last one failed and this is a retry.
    if (found != values.end() && found->second == value && !writeFailing) return;
    values[key] = value;
    Save();
}

bool SettingsStore::HasKey(const std::string& key) const {
    return values.count(key) != 0;
}

void SettingsStore::DeleteKey(const std::string& key) {
    if (values.erase(key) == 0 && !writeFailing) return;
    Save();
}

void SettingsStore::DeleteAll() {
    if (values.empty() && !writeFailing) return;
    values.clear();
    Save();
}

// The order is that of std::map, ascending by key; callers get sorted output without a sort here.
std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values)
        keys.push_back(entry.first);
    return keys;
}

const std::string& SettingsStore::FilePath() const {
    return filePath;
}

void SettingsStore::Save() {
    if (filePath.empty()) return;
    std::string error;
    if (SettingsFile::WriteAtomically(filePath, SettingsFileFormat::Serialize(values), error)) {
        // The flag still holds the result of the previous write here, so recovery is logged once,
        // on the first success after a failure.
        if (writeFailing) Log::Message("StoredSettings: " + filePath + " is written again");
        writeFailing = false;
        return;
    }
    // One line per streak: a full disk must not flood the log on every change.
    if (!writeFailing)
        Log::Error("StoredSettings: cannot save " + filePath + " (" + error +
                   "); changes are kept in memory and retried on the next change");
    writeFailing = true;
}

} // namespace engine
