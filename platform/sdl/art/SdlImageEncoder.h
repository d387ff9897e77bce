#pragma once
#include "engine/render/ImageEncoder.h"

namespace platform {

// PNG and JPEG files of readable textures (the photo feature), through SDL_image.
class SdlImageEncoder : public engine::ImageEncoder {
  public:
    std::vector<std::uint8_t> EncodeToPNG(const engine::Texture2D& texture) override;
    std::vector<std::uint8_t> EncodeToJPG(const engine::Texture2D& texture, int quality) override;
};

} // namespace platform
