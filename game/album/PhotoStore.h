#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/album/PhotoFile.h"

namespace game {

// The folder of the player's photos and the rules of the album over it: newest first, at most
// kMaxPhotos, a thumbnail beside each photo (in "thumbs/"), deletion of a photo with its
// thumbnail. Files that are not the camera's photos are never shown and never deleted; a
// photo that will not decode is left on disk and skipped, each with one warning a run.
class PhotoStore {
  public:
    static constexpr int kMaxPhotos = 200;
    static constexpr const char* kFolderName = "photos";
    // Where photos were kept before the album had a folder of its own.
    static constexpr const char* kOldFolderName = "screenshots";
    static constexpr const char* kThumbFolderName = "thumbs";

    explicit PhotoStore(std::string folder);

    // The album of the app's data folder, "<data>/photos": on its first use in a run (and for
    // each new data folder) the folder is made and the photos of "<data>/screenshots" are moved
    // in. Null when there is no data folder.
    static PhotoStore* Default();

    const std::string& Folder() const { return folder; }
    std::string ThumbnailPath(const PhotoFile& photo) const;
    // Makes the folder and its thumbnail folder when they are missing. False when they cannot
    // be had (logged once).
    bool Prepare();

    // The photos, newest first (the file's time, then the higher number).
    std::vector<PhotoFile> List();
    bool IsFull() { return int(List().size()) >= kMaxPhotos; }
    // Removes the photo and its thumbnail. False, with an error line, when the photo stays.
    bool Delete(const PhotoFile& photo);
    // A photo that did not decode: listed no more in this run, unless the file is replaced.
    void MarkDamaged(const PhotoFile& photo, const std::string& reason);

    // Moves the camera's photos from `oldFolder` in without replacing any photo here (a name
    // that is taken gets the next free number) and without deleting anything: what cannot be
    // moved stays where it is, with an error line. Returns how many were moved.
    int MoveInFrom(const std::string& oldFolder);

  private:
    void WarnOnce(const std::string& name, const std::string& text);

    std::string folder;
    bool prepareFailed = false;
    std::set<std::string> warned;
    std::set<std::pair<std::string, std::int64_t>> damaged;
};

} // namespace game
