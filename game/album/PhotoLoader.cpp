/*
 * Keeps the pictures the album asks for, loading them on a worker pool. Want records the wish, and
 * each Poll takes in finished work, drops old pictures and starts missing ones, so nothing loads
 * without Poll. Workers touch only their own copies and a shared Outcome; the maps and counters
 * belong to the thread that calls Poll.
 */
#include "game/album/PhotoLoader.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/object/Guarded.h"
#include "game/album/PhotoPictures.h"
#include "game/album/PhotoStore.h"

namespace game {

using namespace engine;

// What a worker hands back.
struct PhotoLoader::Outcome {
    // Stays null when the photo is damaged.
    Texture2DPtr texture;
    bool damaged = false;
    std::string error;
    // Says why a thumbnail could not be saved. The picture itself is still good, so this leads to
    // a warning and not to a damaged photo.
    std::string keptError;
};

PhotoLoader::PhotoLoader(PhotoStore& store_, int threads)
    : store(store_), pool(std::make_unique<WorkerPool>(threads)) {}

PhotoLoader::~PhotoLoader() {
    pool.reset();
}

std::string PhotoLoader::KeyOf(const PhotoFile& photo, Kind kind) {
    // The modification time is part of the key, so a new photo under an old name does not get the
    // old picture.
    return (kind == Kind::Full ? "full:" : "thumb:") + photo.name + "@" + std::to_string(photo.modified);
}

void PhotoLoader::Want(std::vector<Request> next) {
    wanted = std::move(next);
    // Every wish has its own number. Held pictures that are wanted again take it over, and LetGo
    // sees the others by their older number.
    ++wish;
    for (const Request& r : wanted) {
        auto it = pictures.find(KeyOf(r.photo, r.kind));
        if (it != pictures.end()) it->second.lastWanted = wish;
    }
}

Texture2DPtr PhotoLoader::Get(const PhotoFile& photo, Kind kind) const {
    auto it = pictures.find(KeyOf(photo, kind));
    return it == pictures.end() ? nullptr : it->second.texture;
}

void PhotoLoader::Start(const Request& request) {
    const std::string key = KeyOf(request.photo, request.kind);
    inFlight.insert(key);
    auto outcome = std::make_shared<Outcome>();
    // Copied because the request lies in the wanted list, which the next Want may replace while
    // the worker still runs.
    const PhotoFile photo = request.photo;
    const Kind kind = request.kind;
    const std::string thumbPath = store.ThumbnailPath(photo);
    pool->Submit(
        [outcome, photo, kind, thumbPath] {
            PhotoPicture picture;
            if (kind == Kind::Full) {
                outcome->damaged = !PhotoPictures::LoadPhoto(photo, picture, outcome->error);
            } else {
                PhotoPictures::Thumbnail thumb = PhotoPictures::LoadThumbnail(photo, thumbPath);
                outcome->damaged = thumb.photoDamaged;
                outcome->error = thumb.error;
                outcome->keptError = thumb.keptError;
                picture = std::move(thumb.picture);
            }
            if (!outcome->damaged)
                outcome->texture = PhotoPictures::ToTexture(std::move(picture), photo.name);
        },
        // Workers finish in whatever order they run; results are taken in by the order of their
        // start, so a run that waits for the workers always sees the same album.
        [this, arrival = Arrival{++started, generation, key, photo, kind, thumbPath, outcome}] {
            arrived.push_back(arrival);
        });
}

void PhotoLoader::TakeIn(const Arrival& a) {
    // Must come before the erase: after Clear the same key may be in flight again, and a late
    // result would strike out the new request.
    if (a.generation != generation) return; // cleared meanwhile
    inFlight.erase(a.key);
    std::error_code ec;
    if (a.kind == Kind::Thumbnail && !std::filesystem::exists(a.photo.path, ec)) {
        // Deleted while its thumbnail was being made: the thumbnail goes after it.
        std::filesystem::remove(a.thumbPath, ec);
        return;
    }
    if (a.outcome->damaged) {
        store.MarkDamaged(a.photo, a.outcome->error);
        if (onDamaged) onDamaged(a.photo);
        return;
    }
    if (!a.outcome->keptError.empty())
        Log::Warning("album: the thumbnail of " + a.photo.path + " is not kept (" + a.outcome->keptError +
                     "); it is made again next time");
    // Counts as wanted now even if the wish has moved on since the start, so it is not dropped in
    // this same Poll. The next Want decides whether it stays fresh.
    pictures[a.key] = {a.outcome->texture, a.kind, wish};
    changed = true;
}

void PhotoLoader::LetGo() {
    // Keep what was wanted at the last wish, then the most recently wanted up to the limits.
    for (Kind kind : {Kind::Thumbnail, Kind::Full}) {
        const std::size_t limit = kind == Kind::Full ? kKeptFull : kKeptThumbnails;
        std::vector<std::pair<std::uint64_t, std::string>> old;
        std::size_t count = 0;
        for (const auto& [key, held] : pictures) {
            if (held.kind != kind) continue;
            ++count;
            if (held.lastWanted != wish) old.push_back({held.lastWanted, key});
        }
        // Oldest wish first, with the key settling ties, since the map's own order is not fixed.
        std::sort(old.begin(), old.end());
        // With 60 thumbnails held and 20 of them wanted, the 12 oldest of the other 40 go, leaving
        // 48. If 50 are wanted, all the old ones go and the 50 stay, over the limit.
        for (std::size_t i = 0; i < old.size() && count > limit; ++i, --count) {
            pictures.erase(old[i].second);
            changed = true;
        }
    }
}

bool PhotoLoader::Poll() {
    pool->Poll();
    // Emptied into a local list first, so the loop does not depend on what onDamaged does to the
    // loader. If that calls Clear, the remaining results fail the generation check.
    std::vector<Arrival> now = std::exchange(arrived, {});
    std::sort(now.begin(), now.end(), [](const Arrival& a, const Arrival& b) { return a.order < b.order; });
    for (const Arrival& a : now)
        Guarded("album picture", [&] { TakeIn(a); });
    LetGo();
    for (const Request& r : wanted) {
        // The wish is in order of need, so the free places go to the most needed pictures. The
        // rest wait for a later Poll.
        if (inFlight.size() >= kInFlight) break;
        const std::string key = KeyOf(r.photo, r.kind);
        if (pictures.count(key) || inFlight.count(key)) continue;
        Start(r);
    }
    return std::exchange(changed, false);
}

void PhotoLoader::Clear() {
    // Running jobs are not stopped; their results come back with the old generation and are
    // ignored.
    ++generation;
    pictures.clear();
    inFlight.clear();
    wanted.clear();
    changed = true;
}

std::size_t PhotoLoader::PixelBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, held] : pictures)
        if (held.texture) bytes += held.texture->GetRawTextureData().size();
    return bytes;
}

} // namespace game
