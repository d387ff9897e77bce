/*
 * Writes a PNG file by hand around zlib's deflate. Encode first scans the alpha to choose RGB or
 * RGBA, then puts out the signature, the IHDR chunk, one IDAT chunk and the closing IEND. Pixels
 * pass through a small band buffer into deflate, which writes directly into the growing file
 * vector; the IDAT length and checksum are filled in once the compressed size is known. Without
 * zlib both overloads return an empty vector, which SdlImageEncoder answers by going to the image
 * library.
 */
#include "platform/sdl/art/SdlPngEncoder.h"

#if defined(PETAL_HAVE_ZLIB)
#include <zlib.h>
#endif

#include <algorithm>
#include <cstring>

namespace platform {

#if defined(PETAL_HAVE_ZLIB)
namespace {
// PNG stores its numbers with the high byte first: 960 becomes 0, 0, 3, 192.
void Big32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data, hence size +
// 4 from start.
void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size) {
    Big32(out, std::uint32_t(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    Big32(out, std::uint32_t(crc32(0, out.data() + start, uInt(size + 4))));
}
} // namespace

std::vector<std::uint8_t> SdlPngEncoder::Encode(int width, int height, const std::uint8_t* rgba) {
    return Encode(width, height, rgba, std::ptrdiff_t(width) * 4);
}

std::vector<std::uint8_t> SdlPngEncoder::Encode(int width, int height, const std::uint8_t* topRow,
                                                std::ptrdiff_t pitch) {
    if (width <= 0 || height <= 0 || !topRow) return {};
    // The signed product lets pitch be negative: with three rows of 8 bytes stored bottom first,
    // topRow is at offset 16 and row 2 is read from offset 0.
    auto rowAt = [&](int y) { return topRow + std::ptrdiff_t(y) * pitch; };
    bool opaque = true;
    for (int y = 0; y < height && opaque; ++y) {
        const std::uint8_t* in = rowAt(y);
        for (int x = 0; x < width && opaque; ++x)
            opaque = in[x * 4 + 3] == 255;
    }
    // The extra byte is the filter type in front of each row, so an opaque row 960 wide takes 2881
    // bytes.
    const std::size_t channels = opaque ? 3 : 4, row = std::size_t(width) * channels + 1;
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    Big32(header, std::uint32_t(width));
    Big32(header, std::uint32_t(height));
    // 8 bits a channel, RGB or RGBA, deflate, adaptive filtering method, no interlace.
    header.insert(header.end(), {8, std::uint8_t(opaque ? 2 : 6), 0, 0, 0});
    Chunk(png, "IHDR", header.data(), header.size());
    // The IDAT chunk is deflated straight into the file, a band of rows at a time (each row:
    // filter "none", then its pixels), so no copy of the whole picture is made.
    const std::size_t idat = png.size();
    // The four zeros hold the place of the chunk length, which is written after deflating.
    png.insert(png.end(), {0, 0, 0, 0, 'I', 'D', 'A', 'T'});
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return {};
    constexpr int kBand = 16;
    std::vector<std::uint8_t> band(row * kBand);
    // A first guess at the packed size, an eighth of the raw rows but at least 64 KB; an opaque
    // 960x540 picture starts with 194467 bytes more. The loop below enlarges it when needed.
    png.resize(png.size() + std::max<std::size_t>(64 * 1024, row * std::size_t(height) / 8));
    std::size_t written = idat + 8;
    bool ok = true;
    for (int y0 = 0; y0 < height && ok; y0 += kBand) {
        const int rows = std::min(kBand, height - y0);
        for (int y = 0; y < rows; ++y) {
            std::uint8_t* out = band.data() + std::size_t(y) * row;
            const std::uint8_t* in = rowAt(y0 + y);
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
        z.next_in = band.data();
        z.avail_in = uInt(row * std::size_t(rows));
        // Only the last band finishes the stream. With 540 rows that is the band from row 528,
        // which has 12 rows.
        const int flush = y0 + rows >= height ? Z_FINISH : Z_NO_FLUSH;
        for (;;) {
            // Growing may move the vector, so next_out is set again from written on each pass.
            if (png.size() - written < 1024) png.resize(png.size() * 2);
            z.next_out = png.data() + written;
            z.avail_out = uInt(png.size() - written);
            const int r = deflate(&z, flush);
            written = std::size_t(z.next_out - png.data());
            if (r == Z_STREAM_END) break;
            // Z_BUF_ERROR only means no progress was possible this time, so the loop goes on with
            // fresh output space.
            if (r != Z_OK && r != Z_BUF_ERROR) {
                ok = false;
                break;
            }
            // Once its input is used up a middle band is done, though zlib may still hold output
            // for later calls; the last band goes on until Z_STREAM_END.
            if (flush == Z_NO_FLUSH && z.avail_in == 0) break;
        }
    }
    deflateEnd(&z);
    if (!ok) return {};
    // Cuts off the unused room so that the checksum and IEND follow the compressed data directly.
    png.resize(written);
    const std::size_t size = written - idat - 8;
    for (int i = 0; i < 4; ++i)
        png[idat + std::size_t(i)] = std::uint8_t(size >> (24 - 8 * i));
    Big32(png, std::uint32_t(crc32(0, png.data() + idat + 4, uInt(size + 4))));
    Chunk(png, "IEND", nullptr, 0);
    return png;
}
#else
std::vector<std::uint8_t> SdlPngEncoder::Encode(int, int, const std::uint8_t*) {
    return {};
}

std::vector<std::uint8_t> SdlPngEncoder::Encode(int, int, const std::uint8_t*, std::ptrdiff_t) {
    return {};
}
#endif

} // namespace platform
