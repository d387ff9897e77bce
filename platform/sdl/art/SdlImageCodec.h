#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// PNG and JPEG through SDL_image. Pixels are RGBA bytes, rows top to bottom.
class SdlImageCodec {
  public:
    enum class Format { Png, Jpeg };
    // Empty on failure (with an error line in the log).
    static std::vector<std::uint8_t> Encode(Format format, int width, int height, const std::uint8_t* rgba,
                                            int jpegQuality = 90);
    static bool SavePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
                        std::string& error);
    // Any format SDL_image reads, as RGBA rows top to bottom; false with a reason.
    static bool LoadFile(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
                         std::string& error);
};

} // namespace platform
