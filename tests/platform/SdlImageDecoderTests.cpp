/*
 * Builds small pictures in memory, turns them into PNG, JPEG or PPM bytes and checks what
 * SdlImageDecoder makes of those bytes. Pattern supplies the pixels, SdlImageCodec or Ppm wraps
 * them in a file format, and Decode gathers the outcome in one Decoded. The tests cover faithful
 * decoding, refusal of bad or too large input, and decoding on four threads. Each test starts an
 * SdlPlatform first and ends there if Init fails.
 */
#include <doctest/doctest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/art/SdlImageCodec.h"
#include "platform/sdl/art/SdlImageDecoder.h"
#include "platform/sdl/device/SdlPlatform.h"

using platform::SdlImageCodec;
using platform::SdlImageDecoder;

namespace {
// A 4x3 picture whose every pixel can be told apart.
std::vector<std::uint8_t> Pattern(int w = 4, int h = 3) {
    std::vector<std::uint8_t> rgba;
    // The casts wrap past 255, so larger sizes repeat: red comes round after 64 columns, green
    // after 16 rows.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgba.insert(rgba.end(), {std::uint8_t(x * 60), std::uint8_t(y * 80), 200, 255});
    return rgba;
}

struct Decoded {
    bool ok = false;
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
};
// Makes a decoder of its own for every call, so threads calling this share no decoder object.
Decoded Decode(const std::vector<std::uint8_t>& bytes, std::size_t maxPixels = 1 << 20) {
    Decoded d;
    SdlImageDecoder decoder;
    d.ok = decoder.Decode(bytes.data(), bytes.size(), maxPixels, d.w, d.h, d.rgba, d.error);
    return d;
}
std::vector<std::uint8_t> Ppm(int w, int h, const std::vector<std::uint8_t>& rgba) {
    const std::string header =
        "P6\n# made by hand\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    // Four bytes in, three out: alpha is dropped, and the round trip still matches because
    // Pattern's alpha is 255.
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        bytes.insert(bytes.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    return bytes;
}
} // namespace

TEST_CASE("PNG and PPM decode to the pixels they were made of, top row first; JPEG to its size") {
    platform::SdlPlatform sdl;
    std::string error;
    REQUIRE(sdl.Init(true, error));
    const std::vector<std::uint8_t> pixels = Pattern();

    Decoded png = Decode(SdlImageCodec::Encode(SdlImageCodec::Format::Png, 4, 3, pixels.data()));
    REQUIRE_MESSAGE(png.ok, png.error);
    CHECK(png.w == 4);
    CHECK(png.h == 3);
    CHECK(png.rgba == pixels);

    Decoded ppm = Decode(Ppm(4, 3, pixels));
    REQUIRE_MESSAGE(ppm.ok, ppm.error);
    CHECK(ppm.rgba == pixels);

    // JPEG is lossy, so the pixels are not compared.
    Decoded jpeg = Decode(SdlImageCodec::Encode(SdlImageCodec::Format::Jpeg, 4, 3, pixels.data()));
    REQUIRE_MESSAGE(jpeg.ok, jpeg.error);
    CHECK(jpeg.w == 4);
    CHECK(jpeg.h == 3);
}

TEST_CASE("damaged, foreign and oversized pictures are refused with a reason") {
    platform::SdlPlatform sdl;
    std::string error;
    REQUIRE(sdl.Init(true, error));
    const std::vector<std::uint8_t> pixels = Pattern(64, 64);
    const std::vector<std::uint8_t> png =
        SdlImageCodec::Encode(SdlImageCodec::Format::Png, 64, 64, pixels.data());
    // Over 60 bytes, half the file still holds the width and height at bytes 16 to 23; the 12-byte
    // cut ends before them.
    REQUIRE(png.size() > 60);

    std::vector<std::uint8_t> cut(png.begin(), png.begin() + long(png.size() / 2));
    std::vector<std::uint8_t> headerOnly(png.begin(), png.begin() + 12);
    std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    std::vector<std::uint8_t> svg{'<', 's', 'v', 'g', '/', '>'};
    std::vector<std::uint8_t> ppmShort = Ppm(64, 64, pixels);
    // The header still promises 64 * 64 * 3 = 12288 bytes of pixels, but 12188 follow.
    ppmShort.resize(ppmShort.size() - 100);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    for (const Case& c : std::vector<Case>{{"cut in half", cut},
                                           {"header only", headerOnly},
                                           {"text", text},
                                           {"a drawing", svg},
                                           {"a short PPM", ppmShort},
                                           {"nothing", {}}}) {
        CAPTURE(c.what);
        Decoded d = Decode(c.bytes);
        CHECK_FALSE(d.ok);
        CHECK_FALSE(d.error.empty());
        CHECK(d.rgba.empty());
    }

    // The header says 64x64: refused under a smaller limit, before decoding.
    Decoded big = Decode(png, 64 * 63);
    CHECK_FALSE(big.ok);
    CHECK(big.error.find("64x64") != std::string::npos);
    // The limit is inclusive: 4096 pixels pass at 4096 and fail at 4032.
    CHECK(Decode(png, 64 * 64).ok);
}

TEST_CASE("pictures decode on several threads at once") {
    platform::SdlPlatform sdl;
    std::string error;
    REQUIRE(sdl.Init(true, error));
    const std::vector<std::uint8_t> pixels = Pattern(96, 54);
    const std::vector<std::uint8_t> png =
        SdlImageCodec::Encode(SdlImageCodec::Format::Png, 96, 54, pixels.data());
    std::vector<int> good(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Each thread counts in its own element and only reads the shared png and pixels, so
            // no lock is needed.
            for (int i = 0; i < 20; ++i)
                if (Decode(png).rgba == pixels) ++good[std::size_t(t)];
        });
    // The joins must come before good is read, or the check would race with the counting.
    for (auto& t : threads)
        t.join();
    CHECK(good == std::vector<int>(4, 20));
}
