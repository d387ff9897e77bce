#pragma once
// A production raster and the literal reference holding the same canvas, for byte-for-byte checks.
#include <doctest/doctest.h>

#include <random>

#include "game/masking/MaskRaster.h"
#include "game/masking/ReferenceRaster.h"

struct RasterPair {
    ImageMasking::MaskRaster raster;
    reference::RefCanvas ref;
    std::vector<float> measured;

    // Random colours; alpha mostly 0 or 255 with some values between, as painted canvases are.
    RasterPair(int width, int height, bool withClearingImage, std::mt19937& rng) {
        raster.Resize(width, height);
        ref.W = width;
        ref.H = height;
        ref.pixels = RandomPicture(width, height, rng);
        raster.EditPixels() = ref.pixels;
        if (withClearingImage) {
            ref.clearPixels = RandomPicture(width, height, rng);
            REQUIRE(raster.SetClearPixels(ref.clearPixels));
        }
        ref.listening = true;
        raster.onAlphaMeasured = [this](float value) { measured.push_back(value); };
    }

    static std::vector<std::uint8_t> RandomPicture(int width, int height, std::mt19937& rng) {
        std::vector<std::uint8_t> bytes(std::size_t(width) * height * 4);
        std::uniform_int_distribution<int> byte(0, 255), kind(0, 3);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const bool alpha = i % 4 == 3;
            const int k = kind(rng);
            bytes[i] = std::uint8_t(alpha && k == 0 ? 0 : alpha && k == 1 ? 255 : byte(rng));
        }
        return bytes;
    }

    void SetBrush(int w, int h, std::mt19937& rng) {
        std::vector<std::uint8_t> bytes = RandomPicture(w, h, rng);
        raster.SetCustomBrush(w, h, bytes);
        ref.customBrushBytes = bytes;
        ref.customBrushWidth = w;
        ref.customBrushHeight = h;
        ref.customBrushWidthHalf = (int)(w * 0.5f);
    }

    // Whole state: buffer, countdown and every value raised so far.
    bool Same() const {
        return raster.Pixels() == ref.pixels && raster.checkAlphaValue == ref.checkAlphaValue &&
               measured == ref.measured;
    }
};
