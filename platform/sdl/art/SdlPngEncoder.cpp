#include "platform/sdl/art/SdlPngEncoder.h"

#if defined(PETAL_HAVE_ZLIB)
#include <zlib.h>
#endif

#include <cstring>

namespace platform {

#if defined(PETAL_HAVE_ZLIB)
namespace {
void Big32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size) {
    Big32(out, std::uint32_t(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    Big32(out, std::uint32_t(crc32(0, out.data() + start, uInt(size + 4))));
}
} // namespace

std::vector<std::uint8_t> SdlPngEncoder::Encode(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return {};
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    bool opaque = true;
    for (std::size_t i = 0; i < pixels && opaque; ++i)
        opaque = rgba[i * 4 + 3] == 255;
    const std::size_t channels = opaque ? 3 : 4, row = std::size_t(width) * channels + 1;
    // Each row: filter "none", then its pixels.
    std::vector<std::uint8_t> raw(row * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = raw.data() + std::size_t(y) * row;
        const std::uint8_t* in = rgba + std::size_t(y) * std::size_t(width) * 4;
        *out++ = 0;
        if (!opaque) {
            std::memcpy(out, in, std::size_t(width) * 4);
            continue;
        }
        for (int x = 0; x < width; ++x, in += 4, out += 3) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    uLongf packed = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> deflated(packed);
    if (compress2(deflated.data(), &packed, raw.data(), uLong(raw.size()), Z_BEST_SPEED) != Z_OK) return {};
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    Big32(header, std::uint32_t(width));
    Big32(header, std::uint32_t(height));
    // 8 bits a channel, RGB or RGBA, deflate, adaptive filtering method, no interlace.
    header.insert(header.end(), {8, std::uint8_t(opaque ? 2 : 6), 0, 0, 0});
    png.reserve(png.size() + header.size() + packed + 36);
    Chunk(png, "IHDR", header.data(), header.size());
    Chunk(png, "IDAT", deflated.data(), packed);
    Chunk(png, "IEND", nullptr, 0);
    return png;
}
#else
std::vector<std::uint8_t> SdlPngEncoder::Encode(int, int, const std::uint8_t*) {
    return {};
}
#endif

} // namespace platform
