#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Turns picture file bytes (PNG, JPEG, PPM) back into pixels; the platform installs one into the
// engine, which owns it (the photo album reads the photos it kept). Decode may be called from any
// thread at the same time, so install it before work that decodes starts. Without one
// installed, nothing decodes.
class ImageDecoder {
  public:
    virtual ~ImageDecoder() = default;
    // RGBA bytes, 4 a pixel, rows top to bottom. A picture of more than `maxPixels` pixels is
    // refused before its pixels are made. False with the reason in `error`.
    virtual bool Decode(const std::uint8_t* bytes, std::size_t size, std::size_t maxPixels, int& width,
                        int& height, std::vector<std::uint8_t>& rgba, std::string& error) = 0;

    // The typed form gives the installed decoder back to the caller; null uninstalls.
    static void Install(std::unique_ptr<ImageDecoder> decoder);
    template <class T> static T& Install(std::unique_ptr<T> decoder) {
        T& installed = *decoder;
        Install(std::unique_ptr<ImageDecoder>(std::move(decoder)));
        return installed;
    }
    // The running engine's; safe on any thread while that engine lives.
    static ImageDecoder* Installed();
};

} // namespace engine
