#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Turns picture file bytes (PNG, JPEG, PPM) back into pixels; the platform installs one (the
// photo album reads the photos it kept). Decode may be called from any thread at the same time.
// Without one installed, nothing decodes.
class ImageDecoder {
  public:
    virtual ~ImageDecoder() = default;
    // RGBA bytes, 4 a pixel, rows top to bottom. A picture of more than `maxPixels` pixels is
    // refused before its pixels are made. False with the reason in `error`.
    virtual bool Decode(const std::uint8_t* bytes, std::size_t size, std::size_t maxPixels, int& width,
                        int& height, std::vector<std::uint8_t>& rgba, std::string& error) = 0;

    // Not owned; the installer keeps it alive while installed.
    static void Install(ImageDecoder* decoder);
    static ImageDecoder* Installed();
};

} // namespace engine
