/*
 * Keeps one drawable image per engine texture, keyed by the texture's address, with a weak pointer
 * beside it that tells a live texture from a dead one. Get finds or makes the entry, decides
 * whether a first copy has to wait, and calls Upload when the image is missing or its version is
 * behind. Adopt stores a finished image instead, and Sweep drops entries whose texture has died.
 * The pixel count behind the waiting runs on until BeginFrame resets it.
 */
#include "platform/sdl/compositor/SdlTextureCache.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace platform {

SdlTextureCache::SdlTextureCache(SDL_Renderer* r) : renderer(r), keepPixels(SdlImage::KeepsPixels(r)) {}

void SdlTextureCache::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.source.expired())
            it = entries.erase(it);
        else
            ++it;
    }
}

bool SdlTextureCache::Upload(const engine::Texture2D& t, Entry& e) {
    const int w = t.Width(), h = t.Height();
    const auto& px = t.GetRawTextureData();
    if (w <= 0 || h <= 0 || px.size() < std::size_t(w) * std::size_t(h) * 4) return false;
    if (e.image && e.image->Width() == w && e.image->Height() == h) {
        if (!e.image->UpdateFromEngineRows(px.data())) return false;
    } else {
        e.image = SdlImage::FromEngineRows(renderer, w, h, px.data(), keepPixels);
        if (!e.image) {
            engine::Log::Error("cannot make a " + std::to_string(w) + "x" + std::to_string(h) +
                               " texture: " + SDL_GetError());
            return false;
        }
    }
    // Set only after the copy succeeded, so a failed one is tried again at the next Get.
    e.version = t.Version();
    ++uploads;
    return true;
}

void SdlTextureCache::Adopt(const engine::Texture2DPtr& texture, std::unique_ptr<SdlImage> image) {
    if (!texture || !image || image->Width() != texture->Width() || image->Height() != texture->Height())
        return;
    // emplace leaves an existing key alone, so the old entry has to go first.
    entries.erase(texture.get());
    entries.emplace(texture.get(), Entry{texture, std::move(image), texture->Version()});
}

SdlImage* SdlTextureCache::Get(const engine::Texture2DPtr& texture) {
    if (!texture) return nullptr;
    auto it = entries.find(texture.get());
    if (it != entries.end() && it->second.source.expired()) {
        // The old texture is gone and a new one took its address.
        entries.erase(it);
        it = entries.end();
    }
    if (it == entries.end()) it = entries.emplace(texture.get(), Entry{texture, nullptr, 0}).first;
    Entry& e = it->second;
    const long long pixels = (long long)texture->Width() * texture->Height();
    // The test for a count above zero lets a texture larger than the whole budget through as the
    // frame's first copy: 1024x1024 is 1048576 pixels against 524288, and would otherwise wait for
    // ever. Repeated copies of changed textures add to the same count.
    if (!e.image && deferral->LeavesOut() && copiedThisFrame > 0 &&
        copiedThisFrame + pixels > kDeferredPixelsPerFrame) {
        ++deferrals;
        return nullptr;
    }
    if (!e.image || e.version != texture->Version()) {
        if (!Upload(*texture, e)) return nullptr;
        copiedThisFrame += pixels;
    }
    return e.image.get();
}

} // namespace platform
