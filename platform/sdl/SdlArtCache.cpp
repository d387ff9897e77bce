#include "platform/sdl/SdlArtCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace platform {
using engine::Log;

namespace {
constexpr int kMaxSide = 4096;
constexpr int kSizesPerDrawing = 4;
} // namespace

SdlArtCache::~SdlArtCache() {
    Clear();
}

void SdlArtCache::Clear() {
    for (auto& [k, t] : textures)
        if (t) SDL_DestroyTexture(t);
    textures.clear();
}

bool SdlArtCache::IsSvg(const std::string& path) {
    return path.size() >= 4 &&
           (path.compare(path.size() - 4, 4, ".svg") == 0 || path.compare(path.size() - 4, 4, ".SVG") == 0);
}

float SdlArtCache::QuantiseScale(float scale) {
    if (!(scale > 0)) return 1;
    return std::exp2(std::ceil(std::log2(scale) * 4.f - 1e-3f) / 4.f);
}

bool SdlArtCache::ReadText(const std::string& path, std::string& text) {
    auto it = svgText.find(path);
    if (it != svgText.end()) {
        text = it->second;
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = svgText[path] = s.str();
    return true;
}

SDL_Texture* SdlArtCache::Rasterise(const std::string& path, const engine::ColourSubstitution& substitution,
                                    int w, int h) {
    SDL_Surface* surface = nullptr;
    if (IsSvg(path)) {
        std::string text;
        if (!ReadText(path, text)) {
            Log::Error("art file " + path + " is missing; it is not drawn");
            return nullptr;
        }
        if (text.find("<svg") == std::string::npos || text.find("</svg>") == std::string::npos) {
            Log::Error("art file " + path + " is not an SVG drawing; it is not drawn");
            return nullptr;
        }
        std::string drawn = substitution.Apply(text);
        SDL_RWops* rw = SDL_RWFromConstMem(drawn.data(), int(drawn.size()));
        surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!surface) {
            Log::Error("art file " + path + " cannot be rasterised (" + IMG_GetError() +
                       "); it is not drawn");
            return nullptr;
        }
    } else {
        surface = IMG_Load(path.c_str());
        if (!surface) {
            Log::Error("art file " + path + " cannot be loaded (" + IMG_GetError() + "); it is not drawn");
            return nullptr;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!t) {
        Log::Error("art file " + path + ": no texture (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    ++rasterisations;
    return t;
}

SDL_Texture* SdlArtCache::Get(const std::string& path, const engine::ColourSubstitution& substitution,
                              int logicalWidth, int logicalHeight, float neededWidth, float neededHeight) {
    int w = 0, h = 0;
    if (IsSvg(path)) {
        float lw = float(std::max(1, logicalWidth)), lh = float(std::max(1, logicalHeight));
        float scale = QuantiseScale(std::max(neededWidth / lw, neededHeight / lh));
        scale = std::min(scale, float(kMaxSide) / std::max(lw, lh));
        w = std::max(1, int(std::lround(lw * scale)));
        h = std::max(1, int(std::lround(lh * scale)));
    }
    const std::string subst = substitution.Key();
    const std::string fileKey = path + "|" + subst;
    if (unreadable.count(fileKey)) return nullptr;
    Key key{path, w, h, subst};
    auto it = textures.find(key);
    if (it != textures.end()) return it->second;
    SDL_Texture* t = Rasterise(path, substitution, w, h);
    if (!t) {
        unreadable[fileKey] = true;
        return nullptr;
    }
    // Keep a few sizes of one drawing (a tween passes through several), not every one.
    int sizes = 0;
    for (auto& [k, tex] : textures)
        if (std::get<0>(k) == path && std::get<3>(k) == subst) ++sizes;
    if (sizes >= kSizesPerDrawing)
        for (auto i = textures.begin(); i != textures.end();) {
            if (std::get<0>(i->first) == path && std::get<3>(i->first) == subst) {
                SDL_DestroyTexture(i->second);
                i = textures.erase(i);
            } else {
                ++i;
            }
        }
    textures.emplace(key, t);
    return t;
}

} // namespace platform
