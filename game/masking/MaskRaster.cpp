#include "game/masking/MaskRaster.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/Texture2D.h"
#include "game/masking/CanvasMath.h"
#include "game/masking/LineWalk.h"

namespace ImageMasking {

namespace {

// Runs are rewritten as whole 32-bit words with the colour bytes kept, which the compiler turns
// into a few vector operations per run; the masks are built from bytes so the layout is the
// buffer's on any byte order.
std::uint32_t WordFromBytes(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    const std::uint8_t bytes[4] = {b0, b1, b2, b3};
    std::uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

// Four pixels as one vector; the compilers we build with lower this to SSE2 on x86-64 and to
// NEON on ARM, and to plain words elsewhere.
typedef std::uint32_t Pixels4 __attribute__((vector_size(16)));

inline Pixels4 Load4(const std::uint8_t* p) {
    Pixels4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store4(std::uint8_t* p, Pixels4 v) {
    std::memcpy(p, &v, sizeof v);
}

inline Pixels4 Splat(std::uint32_t word) {
    return Pixels4{word, word, word, word};
}

// Lanes before / after lane n of a 4-pixel group, as all-ones masks.
constexpr std::uint32_t kAll = ~0u;
const Pixels4 kLanesBefore[4] = {{0, 0, 0, 0}, {kAll, 0, 0, 0}, {kAll, kAll, 0, 0}, {kAll, kAll, kAll, 0}};
const Pixels4 kLanesAfter[4] = {{0, kAll, kAll, kAll}, {0, 0, kAll, kAll}, {0, 0, 0, kAll}, {0, 0, 0, 0}};

// Where `keep` is set the old bytes stay, elsewhere the source's bytes are taken.
inline Pixels4 Blend(Pixels4 old, Pixels4 source, Pixels4 keep) {
    return (old & keep) | (source & ~keep);
}

// The source of a run: the clearing image at the same place, or one colour.
struct BufferSource {
    const std::uint8_t* bytes;
    Pixels4 Vector(std::int64_t group) const { return Load4(bytes + 16 * group); }
    std::uint32_t Word(std::int64_t pixel) const {
        std::uint32_t word;
        std::memcpy(&word, bytes + 4 * pixel, 4);
        return word;
    }
};

struct ConstantSource {
    std::uint32_t word;
    Pixels4 Vector(std::int64_t) const { return Splat(word); }
    std::uint32_t Word(std::int64_t) const { return word; }
};

// Rewrites pixels first..last (linear indices) as Blend(old, source, keepInside). The vectors
// sit on 4-pixel groups of the linear index, the same grid on every row; edge groups keep their
// outside lanes unchanged. Rows that start at varying offsets made stores and the next row's
// loads partially overlap in the low address bits, which stalls the loads on canvases whose row
// is a multiple of 4 KiB wide. Nothing past the buffer's last pixel is touched.
template <class Source>
void BlendRun(std::uint8_t* __restrict out, std::int64_t first, std::int64_t last, std::int64_t pixelCount,
              std::uint32_t keepInside, const Source& source) {
    std::int64_t g0 = first >> 2, g1 = last >> 2;
    if (4 * g1 + 3 >= pixelCount) {
        // The final group would reach past the buffer: its pixels go one by one.
        for (std::int64_t p = std::max(first, 4 * g1); p <= last; ++p) {
            std::uint32_t word;
            std::memcpy(&word, out + 4 * p, 4);
            word = (word & keepInside) | (source.Word(p) & ~keepInside);
            std::memcpy(out + 4 * p, &word, 4);
        }
        if (g0 == g1) return;
        --g1;
        last = 4 * g1 + 3;
    }
    const Pixels4 keep = Splat(keepInside);
    const Pixels4 headKeep = keep | kLanesBefore[first & 3];
    const Pixels4 tailKeep = keep | kLanesAfter[last & 3];
    if (g0 == g1) {
        Store4(out + 16 * g0, Blend(Load4(out + 16 * g0), source.Vector(g0), headKeep | tailKeep));
        return;
    }
    Store4(out + 16 * g0, Blend(Load4(out + 16 * g0), source.Vector(g0), headKeep));
    for (std::int64_t g = g0 + 1; g < g1; ++g)
        Store4(out + 16 * g, Blend(Load4(out + 16 * g), source.Vector(g), keep));
    Store4(out + 16 * g1, Blend(Load4(out + 16 * g1), source.Vector(g1), tailKeep));
}

const std::uint32_t kKeepColour = WordFromBytes(0xFF, 0xFF, 0xFF, 0);

// Factors above 1 would overshoot the target and wrap around in the byte, flipping a fully
// painted pixel back to nearly clear; saturating at the target keeps "stronger" meaning
// "faster". Negative or NaN strengths change nothing.
float ClampBlendFactor(float f) {
    if (!(f > 0.0f)) return 0.0f;
    return f > 1.0f ? 1.0f : f;
}

} // namespace

void MaskRaster::Resize(int width, int height) {
    texWidth = std::max(0, width);
    texHeight = std::max(0, height);
    pixels.assign(std::size_t(texWidth) * std::size_t(texHeight) * 4, 0);
    clearPixels.clear();
    lockMaskPixels.clear();
    texWidthMinusCustomBrushWidth = texWidth - customBrushWidth;
    texHeightMinusCustomBrushHeight = texHeight - customBrushHeight;
    tracker.Reset(texWidth, texHeight);
}

std::vector<std::uint8_t>& MaskRaster::EditPixels() {
    tracker.MarkAllDirty();
    return pixels;
}

bool MaskRaster::SetClearPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != pixels.size()) return false;
    clearPixels = std::move(rgba);
    return true;
}

void MaskRaster::AllocateLockMask() {
    lockMaskPixels.assign(pixels.size(), 0);
}

void MaskRaster::FillWithColor(const std::array<std::uint8_t, 4>& rgba) {
    const std::uint32_t word = WordFromBytes(rgba[0], rgba[1], rgba[2], rgba[3]);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        std::memcpy(pixels.data() + i, &word, 4);
    tracker.MarkAllDirty();
}

void MaskRaster::CopyClearingImage() {
    if (clearPixels.empty()) {
        FillWithColor(kClearColor);
        return;
    }
    std::memcpy(pixels.data(), clearPixels.data(), pixels.size());
    tracker.MarkAllDirty();
}

void MaskRaster::ZeroAlpha() {
    const std::int64_t pixelCount = std::int64_t(texWidth) * texHeight;
    if (pixelCount > 0)
        BlendRun(pixels.data(), 0, pixelCount - 1, pixelCount, kKeepColour, ConstantSource{0});
    tracker.MarkAllDirty();
}

void MaskRaster::SetCustomBrush(int width, int height, std::vector<std::uint8_t> rgba) {
    const bool valid = width > 0 && height > 0 && rgba.size() == std::size_t(width) * std::size_t(height) * 4;
    customBrushWidth = valid ? width : 0;
    customBrushHeight = valid ? height : 0;
    customBrushBytes = valid ? std::move(rgba) : std::vector<std::uint8_t>();
    customBrushWidthHalf = static_cast<int>(static_cast<float>(customBrushWidth) * 0.5f);
    texWidthMinusCustomBrushWidth = texWidth - customBrushWidth;
    texHeightMinusCustomBrushHeight = texHeight - customBrushHeight;
}

void MaskRaster::SetCustomBrush(const engine::Texture2D& brush) {
    SetCustomBrush(brush.Width(), brush.Height(), brush.GetRawTextureData());
}

void MaskRaster::DrawCircle(int x, int y, const BrushSettings& brush) {
    StampCircle(x, y, brush.brushSize, brush.paintColor[3]);
    CheckAlphaPrecentage();
}

void MaskRaster::DrawCustomBrush(int px, int py, const BrushSettings& brush) {
    StampCustomBrush(px, py, brush.brushAlphaStrength, brush.paintColor[3], brush.useLockArea);
    CheckAlphaPrecentage();
}

template <class WriteRun> void MaskRaster::ForEachCircleRun(int x, int y, int radius, WriteRun&& writeRun) {
    if (radius <= 0 || texWidth <= 0 || texHeight <= 0) return;
    const std::int64_t r = radius, width = texWidth;
    const std::int64_t dyMin = std::max(-r, -std::int64_t(y));
    const std::int64_t dyMax = std::min(r - 1, std::int64_t(texHeight) - 1 - y);
    if (dyMin > dyMax || std::int64_t(x) + r - 1 < 0 || std::int64_t(x) - r >= width) return;
    const CircleSpans::Span* rows = spans.Rows(radius, int(dyMin), int(dyMax));
    const std::int64_t lastX = width - 1;
    std::int64_t minX = width, maxX = -1;
    std::int64_t rowStart = (y + dyMin) * width;
    for (std::int64_t i = 0, n = dyMax - dyMin + 1; i < n; ++i, rowStart += width) {
        const std::int64_t lo = std::max<std::int64_t>(0, x + rows[i].left);
        const std::int64_t hi = std::min<std::int64_t>(lastX, x + rows[i].right);
        if (lo > hi) continue;
        writeRun(rowStart + lo, rowStart + hi);
        minX = std::min(minX, lo);
        maxX = std::max(maxX, hi);
    }
    if (maxX >= 0) tracker.MarkDirty(int(minX), int(y + dyMin), int(maxX), int(y + dyMax));
}

void MaskRaster::StampCircle(int x, int y, int radius, std::uint8_t alpha) {
    std::uint8_t* const out = pixels.data();
    const std::int64_t pixelCount = std::int64_t(texWidth) * texHeight;
    if (alpha == 255 && !clearPixels.empty()) {
        const BufferSource from{clearPixels.data()};
        ForEachCircleRun(x, y, radius, [out, pixelCount, from](std::int64_t first, std::int64_t last) {
            BlendRun(out, first, last, pixelCount, kKeepColour, from);
        });
    } else {
        const ConstantSource from{WordFromBytes(0, 0, 0, alpha)};
        ForEachCircleRun(x, y, radius, [out, pixelCount, from](std::int64_t first, std::int64_t last) {
            BlendRun(out, first, last, pixelCount, kKeepColour, from);
        });
    }
}

void MaskRaster::StampCustomBrush(int px, int py, float strength, std::uint8_t alpha, bool useLockArea) {
    const int w = customBrushWidth, h = customBrushHeight;
    if (w <= 0 || h <= 0 || texWidth <= 0 || texHeight <= 0) return;
    const std::int64_t W = texWidth, H = texHeight, pixelCount = W * H;
    std::int64_t startX = std::int64_t(px) - customBrushWidthHalf;
    if (startX < 0) {
        startX = 0;
    } else if (startX + w >= W) {
        startX = W - w;
    }
    // The width's half on this axis too, and row 0 is never the start: brushes have always
    // been placed this way and painted make-up lines up with it.
    std::int64_t startY = std::int64_t(py) - customBrushWidthHalf;
    if (startY < 1) {
        startY = 1;
    } else if (startY + h >= H) {
        startY = H - h;
    }
    const bool needsMask = useLockArea;
    const bool haveMask = !lockMaskPixels.empty();
    const float factorScale = 0.01f;
    for (int r = 0; r < h; ++r) {
        // Brush row 0 lands on canvas row startY; every later row r lands one row lower than
        // its number suggests (startY + r - 1) and one pixel to the right.
        const std::int64_t q = startY != 0 ? startY + r - 1 : 1;
        const std::int64_t first = r == 0 ? startX + startY * W : W * q + startX + 1;
        // A brush larger than the canvas reaches past the buffer; those pixels are dropped.
        const std::int64_t cBegin = std::max<std::int64_t>(0, -first);
        const std::int64_t cEnd = std::min<std::int64_t>(w, pixelCount - first);
        if (cBegin >= cEnd) continue;
        const std::uint8_t* brushRow = customBrushBytes.data() + std::size_t(r) * std::size_t(w) * 4;
        for (std::int64_t c = cBegin; c < cEnd; ++c) {
            const std::uint8_t b = brushRow[c * 4 + 3];
            if (b == 0) continue;
            const std::size_t p = std::size_t(first + c) * 4;
            if (needsMask && (!haveMask || lockMaskPixels[p] != 1)) continue;
            const float f = ClampBlendFactor((strength * static_cast<float>(b)) * factorScale);
            brushAlphaLerpVal = f;
            const int a = pixels[p + 3];
            const int target = alpha != 255 ? alpha : clearPixels.empty() ? 255 : clearPixels[p + 3];
            const float blended = f * static_cast<float>(target - a) + static_cast<float>(a);
            pixels[p + 3] = static_cast<std::uint8_t>(static_cast<int>(blended));
        }
        tracker.MarkPixelRange(first + cBegin, first + cEnd - 1);
    }
}

void MaskRaster::DrawPoint(int x, int y, const BrushSettings& brush) {
    if (x < 0 || y < 0 || x >= texWidth || y >= texHeight) return;
    std::memcpy(pixels.data() + (std::size_t(y) * std::size_t(texWidth) + std::size_t(x)) * 4,
                brush.paintColor.data(), 4);
    tracker.MarkDirty(x, y, x, y);
}

void MaskRaster::DrawPoint(int pixel, const BrushSettings& brush) {
    // A byte index: it need not start a pixel, so it may touch two of them.
    if (pixel < 0 || std::size_t(pixel) + 4 > pixels.size()) return;
    std::memcpy(pixels.data() + pixel, brush.paintColor.data(), 4);
    tracker.MarkPixelRange(pixel / 4, (std::int64_t(pixel) + 3) / 4);
}

void MaskRaster::DrawLine(int startX, int startY, int endX, int endY, const BrushSettings& brush) {
    WalkLine(startX, startY, endX, endY, brush.brushSizeDiv4, [&](int x, int y) { DrawCircle(x, y, brush); });
}

void MaskRaster::DrawLineWithBrush(int startX, int startY, int endX, int endY, const BrushSettings& brush) {
    WalkLine(startX, startY, endX, endY, brush.brushSizeDiv4,
             [&](int x, int y) { DrawCustomBrush(x, y, brush); });
}

void MaskRaster::EraseWithImage(int x, int y, const BrushSettings& brush) {
    EraseCircle(x, y, brush.brushSize);
}

void MaskRaster::EraseWithImageLine(int startX, int startY, int endX, int endY, const BrushSettings& brush) {
    WalkLine(startX, startY, endX, endY, brush.brushSizeDiv4,
             [&](int x, int y) { EraseCircle(x, y, brush.brushSize); });
}

void MaskRaster::EraseCircle(int x, int y, int radius) {
    // The source is the pixel's own index, computed exactly (large canvases used to lose it to
    // single precision). All four channels are restored.
    std::uint8_t* const out = pixels.data();
    const std::int64_t pixelCount = std::int64_t(texWidth) * texHeight;
    if (clearPixels.empty()) {
        const ConstantSource from{
            WordFromBytes(kClearColor[0], kClearColor[1], kClearColor[2], kClearColor[3])};
        ForEachCircleRun(x, y, radius, [out, pixelCount, from](std::int64_t first, std::int64_t last) {
            BlendRun(out, first, last, pixelCount, 0, from);
        });
    } else {
        const std::uint8_t* const from = clearPixels.data();
        ForEachCircleRun(x, y, radius, [out, from](std::int64_t first, std::int64_t last) {
            std::memcpy(out + 4 * first, from + 4 * first, std::size_t(last - first + 1) * 4);
        });
    }
}

void MaskRaster::CheckAlphaPrecentage() {
    if (--checkAlphaValue > 0) return;
    checkAlphaValue = kMeasureInterval;
    if (onAlphaMeasured && (!listening || listening())) onAlphaMeasured(TransparentShare());
}

float MaskRaster::TransparentShare() {
    const std::int64_t pixelCount = std::int64_t(texWidth) * texHeight;
    const std::int64_t transparent = tracker.CountTransparent(pixels.data());
    return TransparentShareValue(2 * transparent - pixelCount, pixelCount * 4);
}

} // namespace ImageMasking
