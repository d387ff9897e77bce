#pragma once
#include "engine/render/ImageDecoder.h"

namespace platform {

// PNG, JPEG and PPM pictures from file bytes through SDL_image. The kind is taken from the
// bytes, not from a file name, and anything else is refused; a picture's size is read from its
// header first, so a file that claims to be huge is refused before memory is spent on it.
class SdlImageDecoder : public engine::ImageDecoder {
  public:
    bool Decode(const std::uint8_t* bytes, std::size_t size, std::size_t maxPixels, int& width, int& height,
                std::vector<std::uint8_t>& rgba, std::string& error) override;

    enum class Kind { Unknown, Png, Jpeg, Ppm };
    static Kind KindOf(const std::uint8_t* bytes, std::size_t size);
    // The size a header gives (false when it is cut short or says nothing).
    static bool PeekSize(Kind kind, const std::uint8_t* bytes, std::size_t size, int& width, int& height);
};

} // namespace platform
