#pragma once
#include <cstdint>
#include <vector>

namespace ImageMasking {

// Keeps the number of fully transparent pixels of a canvas buffer by tiles, so the measure
// every 30th stamp recounts only the tiles painted since the last one; a stroke would
// otherwise spend most of its time rereading a mostly unchanged canvas. Every writer of the
// buffer marks what it changed; a whole-buffer write marks everything.
class TransparencyTracker {
  public:
    static constexpr int kTileWidth = 64;
    static constexpr int kTileHeight = 8;

    // Forgets all counts; every tile is dirty.
    void Reset(int width, int height);
    void MarkAllDirty();
    // Inclusive pixel rectangle, already inside the canvas.
    void MarkDirty(int x0, int y0, int x1, int y1);
    // Inclusive range of linear pixel indices (x + y * width), already inside the canvas.
    void MarkPixelRange(std::int64_t first, std::int64_t last);

    // Transparent pixels of `rgba` (4 bytes a pixel, width * height pixels), recounting dirty tiles.
    std::int64_t CountTransparent(const std::uint8_t* rgba);

    // Plain count of alpha bytes equal to 0 over `pixelCount` pixels; branch-free so it runs at
    // memory speed on any picture.
    static std::int64_t CountZeroAlpha(const std::uint8_t* rgba, std::int64_t pixelCount);

  private:
    void RecountBand(const std::uint8_t* rgba, int band);

    int width = 0;
    int height = 0;
    int tilesX = 0;
    int tilesY = 0;
    std::int64_t total = 0;
    std::vector<std::int32_t> tileCount;
    std::vector<std::uint8_t> tileDirty;
    std::vector<std::uint8_t> bandDirty;
    std::vector<std::int32_t> scratch;
};

} // namespace ImageMasking
