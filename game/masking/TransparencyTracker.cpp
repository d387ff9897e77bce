/*
 * Keeps a count of the pixels whose alpha byte is zero, without rescanning the whole image after a
 * small change. The image is divided into tiles, and rows of tiles form bands. Reset sizes the
 * tables, the Mark methods flag what was written, and CountTransparent recounts flagged tiles and
 * returns the running total. The pixels stay with the caller, so a write that isn't marked leaves
 * the total stale.
 */
#include "game/masking/TransparencyTracker.h"

#include <algorithm>
#include <cstring>

namespace ImageMasking {

namespace {

// Building the mask from bytes in memory order selects the fourth byte of a pixel on little-endian
// and big-endian machines alike.
std::uint32_t AlphaMask() {
    const std::uint8_t bytes[4] = {0, 0, 0, 0xFF};
    std::uint32_t mask;
    std::memcpy(&mask, bytes, 4);
    return mask;
}

// x86-64 builds carry an AVX2 copy of the count too, picked at load time on machines that
// have it: the count then runs at memory speed instead of at the speed of SSE2 compares.
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__)
#define PETAL_COUNT_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define PETAL_COUNT_CLONES
#endif

// Reads a full tile width, so a narrower tile at the right edge must go through CountZeroAlphaRun
// instead.
PETAL_COUNT_CLONES int CountZeroAlphaTile(const std::uint8_t* rgba, std::uint32_t mask) {
    int count = 0;
    for (int i = 0; i < TransparencyTracker::kTileWidth; ++i) {
        std::uint32_t word;
        // Copying avoids the alignment and aliasing trouble of reading the bytes through an
        // integer pointer.
        std::memcpy(&word, rgba + 4 * i, 4);
        count += (word & mask) == 0;
    }
    return count;
}

PETAL_COUNT_CLONES std::int64_t CountZeroAlphaRun(const std::uint8_t* rgba, std::int64_t pixelCount,
                                                  std::uint32_t mask) {
    std::int64_t count = 0;
    // 32-bit partial sums vectorise better than a 64-bit one; a block never overflows them.
    constexpr std::int64_t kBlock = 1 << 20;
    for (std::int64_t start = 0; start < pixelCount; start += kBlock) {
        const std::int64_t end = std::min(pixelCount, start + kBlock);
        std::uint32_t partial = 0;
        for (std::int64_t i = start; i < end; ++i) {
            std::uint32_t word;
            std::memcpy(&word, rgba + 4 * i, 4);
            partial += (word & mask) == 0;
        }
        count += partial;
    }
    return count;
}

} // namespace

std::int64_t TransparencyTracker::CountZeroAlpha(const std::uint8_t* rgba, std::int64_t pixelCount) {
    return CountZeroAlphaRun(rgba, pixelCount, AlphaMask());
}

void TransparencyTracker::Reset(int newWidth, int newHeight) {
    // A canvas without pixels in one direction has none at all.
    const bool empty = newWidth <= 0 || newHeight <= 0;
    width = empty ? 0 : newWidth;
    height = empty ? 0 : newHeight;
    // Rounds up so that a partial tile at the edge gets its own entry: were tiles 64 wide, a width
    // of 130 would need 3.
    tilesX = (width + kTileWidth - 1) / kTileWidth;
    tilesY = (height + kTileHeight - 1) / kTileHeight;
    total = 0;
    tileCount.assign(std::size_t(tilesX) * std::size_t(tilesY), 0);
    // Zero counts with everything dirty make the next count a full one.
    tileDirty.assign(tileCount.size(), 1);
    bandDirty.assign(std::size_t(tilesY), 1);
    scratch.assign(std::size_t(tilesX), 0);
}

void TransparencyTracker::MarkAllDirty() {
    std::fill(tileDirty.begin(), tileDirty.end(), std::uint8_t(1));
    std::fill(bandDirty.begin(), bandDirty.end(), std::uint8_t(1));
}

// Both corners are inclusive and aren't clipped here, so they must be ordered and lie inside the
// canvas.
void TransparencyTracker::MarkDirty(int x0, int y0, int x1, int y1) {
    const int tx0 = x0 / kTileWidth, tx1 = x1 / kTileWidth;
    const int ty0 = y0 / kTileHeight, ty1 = y1 / kTileHeight;
    for (int ty = ty0; ty <= ty1; ++ty) {
        bandDirty[std::size_t(ty)] = 1;
        std::uint8_t* row = &tileDirty[std::size_t(ty) * std::size_t(tilesX)];
        std::fill(row + tx0, row + tx1 + 1, std::uint8_t(1));
    }
}

// Takes inclusive pixel indexes. At width 100, 250 to 260 marks columns 50 to 60 of row 2, while
// 250 to 320 spans rows 2 and 3 and marks their full width.
void TransparencyTracker::MarkPixelRange(std::int64_t first, std::int64_t last) {
    if (width <= 0) return;
    const int y0 = static_cast<int>(first / width), y1 = static_cast<int>(last / width);
    if (y0 == y1) {
        MarkDirty(static_cast<int>(first % width), y0, static_cast<int>(last % width), y1);
    } else {
        MarkDirty(0, y0, width - 1, y1);
    }
}

std::int64_t TransparencyTracker::CountTransparent(const std::uint8_t* rgba) {
    for (int band = 0; band < tilesY; ++band) {
        if (bandDirty[std::size_t(band)]) RecountBand(rgba, band);
    }
    return total;
}

void TransparencyTracker::RecountBand(const std::uint8_t* rgba, int band) {
    const std::uint32_t mask = AlphaMask();
    std::uint8_t* dirty = &tileDirty[std::size_t(band) * std::size_t(tilesX)];
    std::int32_t* counts = &tileCount[std::size_t(band) * std::size_t(tilesX)];
    // The subtotals are shared by all bands, so leftovers from the previous one must go.
    std::fill(scratch.begin(), scratch.end(), 0);
    const int yEnd = std::min(height, (band + 1) * kTileHeight);
    const int lastTile = tilesX - 1;
    const bool lastIsFull = width % kTileWidth == 0;
    // Row by row so that a band with every tile dirty reads memory in order.
    for (int y = band * kTileHeight; y < yEnd; ++y) {
        const std::uint8_t* row = rgba + std::size_t(y) * std::size_t(width) * 4;
        for (int tx = 0; tx < tilesX; ++tx) {
            if (!dirty[tx]) continue;
            const std::uint8_t* chunk = row + std::size_t(tx) * kTileWidth * 4;
            // Counting a full width in a partial last tile would run into the next row, or past
            // the buffer on the last row.
            if (tx < lastTile || lastIsFull) {
                scratch[std::size_t(tx)] += CountZeroAlphaTile(chunk, mask);
            } else {
                scratch[std::size_t(tx)] +=
                    static_cast<std::int32_t>(CountZeroAlpha(chunk, width - tx * kTileWidth));
            }
        }
    }
    for (int tx = 0; tx < tilesX; ++tx) {
        if (!dirty[tx]) continue;
        // Only the difference is applied: a tile going from 40 to 25 lowers the total by 15.
        total += scratch[std::size_t(tx)] - counts[tx];
        counts[tx] = scratch[std::size_t(tx)];
        dirty[tx] = 0;
    }
    bandDirty[std::size_t(band)] = 0;
}

} // namespace ImageMasking
