/*
 * Lists, deletes and imports photo files in one folder, with the disk as the record of what
 * exists: a listing scans the folder afresh, and memory holds only which names were warned about
 * and which photos failed to decode. Default() builds the store, makes its folders and then moves
 * the older photos in, in that order, because the moves need a target. A damaged photo is known by
 * name plus change time, so MarkDamaged() works with a PhotoFile that came from List(). Calls that
 * reach these two sets must not overlap, as no lock guards them.
 */
#include "game/album/PhotoStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"

namespace game {

using engine::AtomicFile;
using engine::Log;
namespace fs = std::filesystem;

namespace {

// Nanoseconds of the file's last change; false for anything but a regular file.
bool RegularFileTime(const std::string& path, std::int64_t& modified) {
    struct stat info {};
    // lstat does not follow links, so a symbolic link is refused even when it points at a regular
    // file.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    modified = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

// Number and name break ties in time, so the order is the same on each listing although std::sort
// is not stable.
bool NewestFirst(const PhotoFile& a, const PhotoFile& b) {
    if (a.modified != b.modified) return a.modified > b.modified;
    if (a.number != b.number) return a.number > b.number;
    return a.name > b.name;
}

// A 1920 by 1080 png with number 7 becomes "screen_1920x1080_7.png". The pattern has to stay
// readable for PhotoFile::Parse, or List() would pass over the moved photo.
std::string Renumbered(const PhotoFile& photo, long long number) {
    return "screen_" + std::to_string(photo.width) + "x" + std::to_string(photo.height) + "_" +
           std::to_string(number) + "." + photo.extension;
}

} // namespace

PhotoStore::PhotoStore(std::string folder_) : folder(std::move(folder_)) {}

// A change of data folder replaces the store and destroys the former one, so a returned pointer
// must not be kept across such a change.
PhotoStore* PhotoStore::Default() {
    static std::unique_ptr<PhotoStore> store;
    static std::string forData;
    const std::string data = engine::Application::PersistentDataPath();
    if (data.empty()) return nullptr;
    // This also returns a store whose Prepare() failed: for the same data folder neither that nor
    // the move is tried again here.
    if (store && forData == data) return store.get();
    std::error_code ec;
    const fs::path absolute = fs::absolute(data, ec);
    const std::string root = ec ? data : absolute.lexically_normal().string();
    forData = data;
    store = std::make_unique<PhotoStore>(root + "/" + kFolderName);
    if (store->Prepare()) {
        const int moved = store->MoveInFrom(root + "/" + kOldFolderName);
        if (moved > 0)
            Log::Message("album: moved " + std::to_string(moved) + " photos from " + root + "/" +
                         kOldFolderName + " into " + store->Folder());
    }
    return store.get();
}

std::string PhotoStore::ThumbnailPath(const PhotoFile& photo) const {
    return folder + "/" + kThumbFolderName + "/" + photo.name + ".png";
}

bool PhotoStore::Prepare() {
    // The photo folder comes first, since the thumbnail folder lies inside it.
    if (engine::DataFolder::CreateDirectory(folder) &&
        engine::DataFolder::CreateDirectory(folder + "/" + kThumbFolderName)) {
        prepareFailed = false;
        return true;
    }
    if (!prepareFailed) Log::Error("album: cannot make the folder " + folder + "; photos cannot be kept");
    prepareFailed = true;
    return false;
}

void PhotoStore::WarnOnce(const std::string& name, const std::string& text) {
    if (warned.insert(name).second) Log::Warning(text);
}

std::vector<PhotoFile> PhotoStore::List() {
    std::vector<PhotoFile> photos;
    std::error_code ec;
    // The error_code forms keep a failing directory from throwing. A failure midway ends the loop,
    // and the photos read so far are still returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Hidden files are the writers' temp files; folders are the album's own (thumbnails).
        if (name.empty() || name[0] == '.') continue;
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        PhotoFile photo;
        photo.path = folder + "/" + name;
        if (!PhotoFile::Parse(name, photo) || !RegularFileTime(photo.path, photo.modified)) {
            WarnOnce(name, "album: " + photo.path + " is not one of the game's photos; it is left alone");
            continue;
        }
        // The time is part of the key, so a file replaced under the same name is listed again once
        // its time differs.
        if (damaged.count({photo.name, photo.modified})) continue;
        photos.push_back(std::move(photo));
    }
    if (ec && ec != std::errc::no_such_file_or_directory)
        Log::Warning("album: cannot read the folder " + folder + ": " + ec.message());
    std::sort(photos.begin(), photos.end(), NewestFirst);
    return photos;
}

bool PhotoStore::Delete(const PhotoFile& photo) {
    std::error_code ec;
    // fs::remove returns false without an error when the file is absent, so both cases have to be
    // tested.
    if (!fs::remove(photo.path, ec) || ec) {
        Log::Error("album: cannot delete " + photo.path + (ec ? ": " + ec.message() : ": it is not there"));
        return false;
    }
    // The result is ignored on purpose: a photo may have no thumbnail yet, and the photo itself is
    // already gone.
    fs::remove(ThumbnailPath(photo), ec);
    Log::Message("album: deleted " + photo.path);
    return true;
}

void PhotoStore::MarkDamaged(const PhotoFile& photo, const std::string& reason) {
    if (damaged.insert({photo.name, photo.modified}).second)
        Log::Warning("album: " + photo.path + " is damaged (" + reason +
                     "); it is not shown and left on disk");
}

int PhotoStore::MoveInFrom(const std::string& oldFolder) {
    std::error_code ec;
    if (!fs::is_directory(oldFolder, ec)) return 0;
    std::vector<std::string> names;
    for (fs::directory_iterator it(oldFolder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // Directory order is unspecified; sorting makes the numbers given out on a clash repeatable.
    std::sort(names.begin(), names.end());
    int moved = 0;
    bool leftSome = false;
    for (const std::string& name : names) {
        PhotoFile photo;
        std::int64_t modified = 0;
        if (!PhotoFile::Parse(name, photo) || !RegularFileTime(oldFolder + "/" + name, modified)) {
            leftSome = true;
            continue;
        }
        const std::string from = oldFolder + "/" + name;
        std::string error;
        // Starting as AlreadyThere lets the loop make its first try. With 7 and 8 taken, a photo
        // numbered 7 lands on 9; any outcome other than a taken name ends the search at once.
        AtomicFile::Outcome outcome = AtomicFile::Outcome::AlreadyThere;
        // A name taken here is another photo: this one gets the next free number.
        for (long long n = photo.number, tries = 0;
             outcome == AtomicFile::Outcome::AlreadyThere && tries < 10000; ++n, ++tries)
            outcome = AtomicFile::MoveNew(from, folder + "/" + Renumbered(photo, n), error);
        if (outcome == AtomicFile::Outcome::Written) {
            ++moved;
        } else {
            leftSome = true;
            Log::Error("album: cannot move " + from + " into " + folder +
                       (error.empty() ? std::string(": no free name") : ": " + error) +
                       "; it stays where it is");
        }
    }
    // The old folder goes only when nothing was left in it.
    if (!leftSome) fs::remove(oldFolder, ec);
    return moved;
}

} // namespace game
