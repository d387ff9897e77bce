/*
 * Builds a PNG file from raw RGB bytes. Write checks the input, then sends the signature and three
 * chunks: the header, one data chunk and the end mark. Chunk frames each body with its length,
 * type and checksum, using Big32 for PNG's big-endian numbers and Crc for the sum. The pixels are
 * wrapped as a zlib stream of stored blocks, so no compressor is needed.
 */
#include "PngFile.h"

#include <array>
#include <cstdio>

namespace {

// Table-driven CRC-32, with the table built once on the first call. The final inversion is left to
// the caller, so a result can be passed back in as crc to carry on over more data.
std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (std::size_t i = 0; i < n; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void Big32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(std::uint8_t(v >> s));
}

// The length counts the body alone, while the checksum covers type and body, hence the skip of the
// first 4 bytes. An empty body, as for IEND, still gets a length of 0 and a checksum.
void Chunk(std::FILE* f, const char* type, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> all;
    Big32(all, std::uint32_t(body.size()));
    all.insert(all.end(), type, type + 4);
    all.insert(all.end(), body.begin(), body.end());
    Big32(all, Crc(all.data() + 4, all.size() - 4) ^ 0xFFFFFFFFu);
    std::fwrite(all.data(), 1, all.size(), f);
}

} // namespace

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
    // Checked before the file is opened, so a bad call does not truncate a picture already there.
    if (width <= 0 || height <= 0 || rgb.size() != std::size_t(width) * std::size_t(height) * 3) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::fwrite(signature, 1, 8, f);
    std::vector<std::uint8_t> header;
    Big32(header, std::uint32_t(width));
    Big32(header, std::uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB
    Chunk(f, "IHDR", header);

    std::vector<std::uint8_t> raw;
    // Each row gets a filter byte in front, so raw holds height * (width * 3 + 1) bytes: 14 for a
    // 2 x 2 picture.
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no row filter
        raw.insert(raw.end(), rgb.begin() + std::ptrdiff_t(y) * width * 3,
                   rgb.begin() + std::ptrdiff_t(y + 1) * width * 3);
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    // Adler-32 of the uncompressed bytes, filter bytes included. The modulus keeps both sums
    // within 16 bits, so they can be packed into one word at the end.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    for (std::size_t at = 0; at < raw.size() || at == 0;) {
        // A stored block has a 16-bit length, so 100000 bytes become blocks of 65535 and 34465,
        // and only the second is flagged as last. The length goes low byte first, unlike PNG's own
        // numbers, and is followed by its complement.
        std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(std::uint8_t(n));
        z.push_back(std::uint8_t(n >> 8));
        z.push_back(std::uint8_t(~n));
        z.push_back(std::uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + n));
        at += n;
        if (last) break;
    }
    Big32(z, (b << 16) | a);
    Chunk(f, "IDAT", z);
    Chunk(f, "IEND", {});
    return std::fclose(f) == 0;
}
