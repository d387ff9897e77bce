#include "platform/sdl/art/SdlImageEncoder.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "platform/sdl/art/SdlImageCodec.h"
#include "platform/sdl/art/SdlPngEncoder.h"

namespace platform {
using engine::Texture2D;

namespace {
std::vector<std::uint8_t> Encode(const Texture2D& t, SdlImageCodec::Format format, int quality) {
    const int w = t.Width(), h = t.Height();
    const auto& px = t.GetRawTextureData();
    if (!t.isReadable() || w <= 0 || h <= 0 || px.size() != std::size_t(w) * std::size_t(h) * 4) {
        engine::Log::Error("texture " + t.name + " cannot be encoded: it has no readable pixels");
        return {};
    }
    // Files run top to bottom, textures bottom to top.
    std::vector<std::uint8_t> rows(px.size());
    const std::size_t row = std::size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(rows.data() + std::size_t(h - 1 - y) * row, px.data() + std::size_t(y) * row, row);
    return SdlImageCodec::Encode(format, w, h, rows.data(), std::clamp(quality, 1, 100));
}
} // namespace

std::vector<std::uint8_t> SdlImageEncoder::EncodeToPNG(const Texture2D& texture) {
    // A photo is encoded in the frame that takes it: our quick writer, not the library's.
    const int w = texture.Width(), h = texture.Height();
    const auto& px = texture.GetRawTextureData();
    if (!texture.isReadable() || w <= 0 || h <= 0 || px.size() != std::size_t(w) * std::size_t(h) * 4)
        return Encode(texture, SdlImageCodec::Format::Png, 100); // logs why it cannot
    // Texture rows run bottom to top: read from the last one up.
    const std::ptrdiff_t row = std::ptrdiff_t(w) * 4;
    std::vector<std::uint8_t> png =
        SdlPngEncoder::Encode(w, h, px.data() + std::ptrdiff_t(h - 1) * row, -row);
    if (png.empty()) png = Encode(texture, SdlImageCodec::Format::Png, 100);
    return png;
}

std::vector<std::uint8_t> SdlImageEncoder::EncodeToJPG(const Texture2D& texture, int quality) {
    return Encode(texture, SdlImageCodec::Format::Jpeg, quality);
}

} // namespace platform
