#pragma once
// THE LITERAL REFERENCE of the canvas rasterisation, used by the exactness tests and by
// bench/canvas_bench.cpp. Every function follows the written steps one by one (the 4R² offset
// scan, the one-axis-per-step walk, the byte-by-byte count) with no thought for speed, so the
// production raster can be checked against it byte for byte. Where the steps leave a case open
// or would leave the buffer, the choice made for the game is applied and marked "decided".
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace reference {

struct RefCanvas {
    int W = 0;
    int H = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> clearPixels; // empty: no clearing image
    std::vector<std::uint8_t> lockMaskPixels;
    int checkAlphaValue = 30;
    bool listening = false;
    std::vector<float> measured;
    float brushAlphaLerpVal = 0.1f;

    // Custom brush, rows from the bottom.
    std::vector<std::uint8_t> customBrushBytes;
    int customBrushWidth = 0;
    int customBrushHeight = 0;
    int customBrushWidthHalf = 0;
};

// Steps 3 and 4 of the measure: the count over every alpha byte and the value raised.
inline float Measure(const RefCanvas& c) {
    int sum = 0;
    for (std::size_t i = 3; i < c.pixels.size(); i += 4) {
        if (c.pixels[i] == 0) {
            sum++;
        } else {
            sum--;
        }
    }
    return (float)sum / (float)c.pixels.size() * 100.0f * 4.0f;
}

inline void CheckAlphaPrecentage(RefCanvas& c) {
    c.checkAlphaValue--;
    if (c.checkAlphaValue > 0) return;
    c.checkAlphaValue = 30;
    const float value = Measure(c);
    if (c.listening) c.measured.push_back(value);
}

// The circle scan alone (no measure), as the stamp benchmark times it.
inline void StampCircle(RefCanvas& c, int x, int y, int brushSize, std::uint8_t paintAlpha) {
    const int brushSizeX1 = 2 * brushSize;
    const int brushSizeXbrushSize = brushSize * brushSize;
    const int brushSizeX4 = 4 * brushSize * brushSize;
    for (int k = 0; k < brushSizeX4; k++) {
        const int dx = (k % brushSizeX1) - brushSize;
        const int dy = (k / brushSizeX1) - brushSize;
        if (dx * dx + dy * dy > brushSizeXbrushSize) continue;
        const int px = x + dx;
        const int py = y + dy;
        if (px < 0 || py < 0 || px >= c.W || py >= c.H) continue;
        const int i = (px + py * c.W) * 4 + 3;
        if (paintAlpha == 255) {
            // decided: without a clearing image the clear colour's alpha (255) stands in.
            c.pixels[i] = c.clearPixels.empty() ? 255 : c.clearPixels[i];
        } else {
            c.pixels[i] = paintAlpha;
        }
    }
}

inline void DrawCircle(RefCanvas& c, int x, int y, int brushSize, std::uint8_t paintAlpha) {
    StampCircle(c, x, y, brushSize, paintAlpha);
    CheckAlphaPrecentage(c);
}

inline void DrawCustomBrush(RefCanvas& c, int px, int py, float brushAlphaStrength, std::uint8_t paintAlpha,
                            bool useLockArea) {
    const int w = c.customBrushWidth, h = c.customBrushHeight, half = c.customBrushWidthHalf;
    const int L = (int)c.pixels.size();
    int startX = px - half;
    if (startX < 0) {
        startX = 0;
    } else if (startX + w >= c.W) {
        startX = c.W - w;
    }
    int startY = py - half;
    if (startY < 1) {
        startY = 1;
    } else if (startY + h >= c.H) {
        startY = c.H - h;
    }
    int p = (startX + startY * c.W) * 4;
    for (int r = 0; r < h; r++) {
        for (int col = 0; col < w; col++) {
            const std::uint8_t b = c.customBrushBytes[(r * w + col) * 4 + 3];
            // decided: a brush larger than the canvas would reach past the buffer; skip those.
            const bool inside = p >= 0 && p + 3 < L;
            if (inside && b != 0 &&
                (!useLockArea || (!c.lockMaskPixels.empty() && c.lockMaskPixels[p] == 1))) {
                float f = (brushAlphaStrength * b) * 0.01f;
                // decided: the blend factor saturates at 1 (and below 0 changes nothing).
                if (!(f > 0.0f)) f = 0.0f;
                if (f > 1.0f) f = 1.0f;
                c.brushAlphaLerpVal = f;
                const int a = c.pixels[p + 3];
                const int target =
                    paintAlpha == 255 ? (c.clearPixels.empty() ? 255 : c.clearPixels[p + 3]) : paintAlpha;
                c.pixels[p + 3] = (std::uint8_t)(int)(f * (float)(target - a) + a);
            }
            p += 4;
        }
        const int q = startY != 0 ? startY + r : 1;
        p = (c.W * q + startX + 1) * 4;
    }
    CheckAlphaPrecentage(c);
}

// Single-precision Repeat: t wrapped into [0, length].
inline float Repeat(float t, float length) {
    float v = t - std::floor(t / length) * length;
    if (v < 0.0f) v = 0.0f;
    if (v > length) v = length;
    return v;
}

inline void EraseWithImage(RefCanvas& c, int x, int y, int brushSize) {
    const int brushSizeX1 = 2 * brushSize;
    const int brushSizeXbrushSize = brushSize * brushSize;
    const int brushSizeX4 = 4 * brushSize * brushSize;
    for (int k = 0; k < brushSizeX4; k++) {
        const int dx = (k % brushSizeX1) - brushSize;
        const int dy = (k / brushSizeX1) - brushSize;
        if (dx * dx + dy * dy > brushSizeXbrushSize) continue;
        const int px = x + dx;
        const int py = y + dy;
        if (px < 0 || py < 0 || px >= c.W || py >= c.H) continue;
        const int d = (px + py * c.W) * 4;
        if (c.clearPixels.empty()) {
            // decided: without a clearing image erasing restores the clear colour.
            c.pixels[d] = c.pixels[d + 1] = c.pixels[d + 2] = c.pixels[d + 3] = 255;
            continue;
        }
        const float L = (float)c.clearPixels.size();
        const int s =
            (int)Repeat((Repeat((float)px, (float)c.W) + Repeat((float)py, (float)c.H) * c.W) * 4, L);
        for (int j = 0; j < 4; j++)
            c.pixels[d + j] = c.clearPixels[s + j];
    }
}

inline void DrawPoint(RefCanvas& c, int x, int y, const std::uint8_t rgba[4]) {
    // decided: points outside the canvas are ignored.
    if (x < 0 || y < 0 || x >= c.W || y >= c.H) return;
    const int i = (x + y * c.W) * 4;
    for (int j = 0; j < 4; j++)
        c.pixels[i + j] = rgba[j];
}

// The walk, calling stamp(x, y) on its rhythm.
template <class Stamp> void WalkLine(int x0, int y0, int x1, int y1, int D, Stamp stamp) {
    const int sx = x1 > x0 ? 1 : -1;
    const int sy = y1 > y0 ? 1 : -1;
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    int err = dx - dy;
    int counter = 0;
    int x = x0, y = y0;
    while (true) {
        counter = counter + 1;
        if (counter > D) {
            stamp(x, y);
            counter = 0;
        }
        if (x == x1 && y == y1) break;
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err = err - dy;
            x = x + sx;
        } else if (e2 < dx) {
            err = err + dx;
            y = y + sy;
        }
    }
}

inline void DrawLine(RefCanvas& c, int x0, int y0, int x1, int y1, int brushSize, int D,
                     std::uint8_t paintAlpha) {
    WalkLine(x0, y0, x1, y1, D, [&](int x, int y) { DrawCircle(c, x, y, brushSize, paintAlpha); });
}

} // namespace reference
