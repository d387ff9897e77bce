/*
 * Keeps one SDL texture for each engine texture, found by the engine texture's address. Get makes
 * or refreshes the copy through Upload when the version differs, and Sweep drops copies whose
 * source has expired. Entries hold weak references, so the cache keeps no engine texture alive.
 */
#include "platform/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"

namespace platform {

SdlTextureCache::~SdlTextureCache() {
    Clear();
}

// Must run while the renderer still exists, because SDL_DestroyRenderer frees the renderer's
// textures itself.
void SdlTextureCache::Clear() {
    for (auto& [k, e] : entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries.clear();
}

void SdlTextureCache::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlTextureCache::Upload(const engine::Texture2D& t, Entry& e) {
    const int w = t.Width(), h = t.Height();
    const auto& px = t.GetRawTextureData();
    // Four bytes a pixel are needed: a 64x32 texture must bring at least 8192.
    if (w <= 0 || h <= 0 || px.size() < std::size_t(w) * std::size_t(h) * 4) return false;
    // A texture of the same size is kept and only its pixels are replaced.
    if (!e.texture || e.width != w || e.height != h) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!e.texture) {
            engine::Log::Error("cannot make a " + std::to_string(w) + "x" + std::to_string(h) +
                               " texture: " + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.width = w;
        e.height = h;
    }
    // The engine keeps rows bottom to top, SDL top to bottom.
    const std::size_t row = std::size_t(w) * 4;
    // The buffer is a member, so its memory is reused from one upload to the next.
    scratch.resize(row * std::size_t(h));
    // With three rows, row 0 is written to row 2 and row 2 to row 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(scratch.data() + std::size_t(h - 1 - y) * row, px.data() + std::size_t(y) * row, row);
    SDL_UpdateTexture(e.texture, nullptr, scratch.data(), int(row));
    SDL_SetTextureScaleMode(e.texture, t.filterMode == engine::FilterMode::Point ? SDL_ScaleModeNearest
                                                                                 : SDL_ScaleModeLinear);
    // Recorded only on success, so after a failure the next Get tries again.
    e.version = t.Version();
    ++uploads;
    return true;
}

SDL_Texture* SdlTextureCache::Get(const engine::Texture2DPtr& texture) {
    if (!texture) return nullptr;
    auto it = entries.find(texture.get());
    // The weak reference still belongs to the old object, so it reads as expired even when a live
    // texture now has the same address.
    if (it != entries.end() && it->second.source.expired()) {
        // The old texture is gone and a new one took its address.
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries.erase(it);
        it = entries.end();
    }
    if (it == entries.end()) it = entries.emplace(texture.get(), Entry{texture, nullptr, 0, 0, 0}).first;
    Entry& e = it->second;
    if (!e.texture || e.version != texture->Version())
        if (!Upload(*texture, e)) return nullptr;
    // Set on each call, so a changed filter mode takes effect without a new version.
    SDL_SetTextureScaleMode(e.texture, texture->filterMode == engine::FilterMode::Point
                                           ? SDL_ScaleModeNearest
                                           : SDL_ScaleModeLinear);
    return e.texture;
}

} // namespace platform
