#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/masking/BrushSettings.h"
#include "game/masking/CircleSpans.h"
#include "game/masking/TransparencyTracker.h"

namespace engine {
class Texture2D;
}

namespace ImageMasking {

// The paint canvas' pixel buffers and every operation that changes them: brush stamps,
// points, lines, erasing and the transparent-share measure. Layout: 4 bytes a pixel (r, g, b,
// a), pixel (x, y) at byte (x + y * width) * 4, row 0 at the bottom. Nothing here reads or
// writes outside a buffer, whatever the coordinates or settings.
//
// Without a clearing image the clear colour (opaque white) stands in for it: a stamp with
// alpha 255 writes 255, erasing restores white.
class MaskRaster {
  public:
    static constexpr int kMeasureInterval = 30;
    static constexpr std::array<std::uint8_t, 4> kClearColor{255, 255, 255, 255};

    // Zeroed pixels of the new size (negative sizes count as 0); drops the clearing image and
    // the lock mask.
    void Resize(int width, int height);
    int Width() const { return texWidth; }
    int Height() const { return texHeight; }

    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    // For whole-buffer writes by the owner; everything is recounted at the next measure.
    std::vector<std::uint8_t>& EditPixels();

    // Takes a clearing image of exactly 4 * width * height bytes; false (and no change) otherwise.
    bool SetClearPixels(std::vector<std::uint8_t> rgba);
    bool HasClearingImage() const { return !clearPixels.empty(); }
    const std::vector<std::uint8_t>& ClearPixels() const { return clearPixels; }

    // The lock mask is all zero (nothing writes it), so custom-brush stamps with the lock area on
    // change nothing; without an allocated mask they behave the same.
    void AllocateLockMask();
    const std::vector<std::uint8_t>& LockMaskPixels() const { return lockMaskPixels; }

    // Whole-buffer clears.
    void FillWithColor(const std::array<std::uint8_t, 4>& rgba);
    void CopyClearingImage();
    // Sets every alpha to 0 and keeps r, g, b; sized from the pixels, so it needs no clearing image.
    void ZeroAlpha();

    // The custom brush image: rows from the bottom, 4 bytes a pixel. Sizes that do not match
    // the bytes give an empty brush.
    void SetCustomBrush(int width, int height, std::vector<std::uint8_t> rgba);
    void SetCustomBrush(const engine::Texture2D& brush);
    int CustomBrushWidth() const { return customBrushWidth; }
    int CustomBrushHeight() const { return customBrushHeight; }
    int CustomBrushWidthHalf() const { return customBrushWidthHalf; }
    int TexWidthMinusCustomBrushWidth() const { return texWidthMinusCustomBrushWidth; }
    int TexHeightMinusCustomBrushHeight() const { return texHeightMinusCustomBrushHeight; }

    // Stamps, each followed by CheckAlphaPrecentage.
    void DrawCircle(int x, int y, const BrushSettings& brush);
    void DrawCustomBrush(int px, int py, const BrushSettings& brush);
    // All four channels := paintColor; points outside the buffer are ignored.
    void DrawPoint(int x, int y, const BrushSettings& brush);
    void DrawPoint(int pixel, const BrushSettings& brush);
    // Lines stamp every (brushSizeDiv4 + 1)-th position of the walk.
    void DrawLine(int startX, int startY, int endX, int endY, const BrushSettings& brush);
    void DrawLineWithBrush(int startX, int startY, int endX, int endY, const BrushSettings& brush);
    void EraseWithImage(int x, int y, const BrushSettings& brush);
    void EraseWithImageLine(int startX, int startY, int endX, int endY, const BrushSettings& brush);

    // Counts one stamp; every 30th raises `onAlphaMeasured` with TransparentShare().
    void CheckAlphaPrecentage();
    // 100 * (transparent pixels - other pixels) / all pixels, in single precision.
    float TransparentShare();

    // The stamps without the count, for callers that measure themselves.
    void StampCircle(int x, int y, int radius, std::uint8_t alpha);
    void StampCustomBrush(int px, int py, float strength, std::uint8_t alpha, bool useLockArea);

    // The count is skipped while `onAlphaMeasured` is empty or `listening` says no.
    std::function<void(float)> onAlphaMeasured;
    std::function<bool()> listening;
    int checkAlphaValue = kMeasureInterval;
    // The last custom-brush blend factor, after clamping.
    float brushAlphaLerpVal = 0.1f;

  private:
    // Calls writeRun(firstPixel, lastPixel) (linear indices) for each visible row of the circle and marks the
    // stamp's box for the measure.
    template <class WriteRun> void ForEachCircleRun(int x, int y, int radius, WriteRun&& writeRun);
    void EraseCircle(int x, int y, int radius);

    int texWidth = 0;
    int texHeight = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> clearPixels;
    std::vector<std::uint8_t> lockMaskPixels;

    std::vector<std::uint8_t> customBrushBytes;
    int customBrushWidth = 0;
    int customBrushHeight = 0;
    int customBrushWidthHalf = 0;
    int texWidthMinusCustomBrushWidth = 0;
    int texHeightMinusCustomBrushHeight = 0;

    CircleSpans spans;
    TransparencyTracker tracker;
};

} // namespace ImageMasking
