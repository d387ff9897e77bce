#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/assets/ColourSubstitution.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Art files drawn by the GPU: an SVG is rasterised at the pixel size the screen needs (with
// its colour substitution applied to the SVG text first), a PNG is loaded once at its own
// size. Cached by file, size and substitution. A missing or malformed file logs one error
// naming it and draws nothing.
class SdlArtCache {
  public:
    explicit SdlArtCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlArtCache();
    SdlArtCache(const SdlArtCache&) = delete;
    SdlArtCache& operator=(const SdlArtCache&) = delete;

    // `logicalWidth/Height` is the drawing's size at scale 1; `neededWidth/Height` the pixels
    // it covers on screen. Null when the file cannot be drawn.
    SDL_Texture* Get(const std::string& path, const engine::ColourSubstitution& substitution,
                     int logicalWidth, int logicalHeight, float neededWidth, float neededHeight);

    // Scale steps of a quarter octave: a drawing that grows in a tween is rasterised a few
    // times, not every frame, and never more than 19% larger than it shows.
    static float QuantiseScale(float scale);
    static bool IsSvg(const std::string& path);

    std::uint64_t Rasterisations() const { return rasterisations; }
    std::size_t Size() const { return textures.size(); }
    void Clear();

  private:
    SDL_Texture* Rasterise(const std::string& path, const engine::ColourSubstitution& substitution, int w,
                           int h);
    bool ReadText(const std::string& path, std::string& text);

    using Key = std::tuple<std::string, int, int, std::string>;
    SDL_Renderer* renderer;
    std::map<Key, SDL_Texture*> textures;
    std::map<std::string, std::string> svgText; // file text, read once
    std::map<std::string, bool> unreadable;     // by file and substitution: logged once, never retried
    std::uint64_t rasterisations = 0;
};

} // namespace platform
