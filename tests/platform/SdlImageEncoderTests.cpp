/*
 * Encodes pictures through the engine's Texture2D and directly through SdlPngEncoder, writes the
 * PNGs to the test directory and reads them back with SdlImageCodec::LoadFile. The checks cover
 * row order, the colour type chosen, exact pixels and the empty result for input that cannot be
 * encoded. Engine textures count rows from the bottom while files start at the top, so much of the
 * work is proving that the flip happens once. Each test removes the file it wrote when it reaches
 * its end.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/ImageEncoder.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Engine.h"
#include "platform/sdl/art/SdlImageCodec.h"
#include "platform/sdl/art/SdlImageEncoder.h"
#include "platform/sdl/art/SdlPngEncoder.h"
#include "platform/sdl/device/SdlAssetLoader.h"

using namespace engine;

TEST_CASE("textures encode to PNG with the top row first and to JPEG; unreadable ones give no bytes") {
    Engine e;
    ImageEncoder::Install(std::make_unique<platform::SdlImageEncoder>());
    Texture2D t(3, 2);
    t.SetPixel32(0, 1, PackRGBA(255, 0, 0, 255)); // top-left
    t.SetPixel32(2, 0, PackRGBA(0, 0, 255, 128)); // bottom-right, half transparent
    std::vector<std::uint8_t> png = t.EncodeToPNG();
    REQUIRE(png.size() > 8);
    CHECK(png[1] == 'P');
    CHECK(png[2] == 'N');
    std::string path = std::string(PETAL_TEST_BIN_DIR) + "/encoded.png";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadFile opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    REQUIRE(platform::SdlImageCodec::LoadFile(path, w, h, rgba, error));
    CHECK(w == 3);
    CHECK(h == 2);
    // The first four bytes are the file's top-left pixel, which the texture keeps at (0, 1); the
    // last four are its bottom-right, kept at (2, 0).
    CHECK(std::vector<int>(rgba.begin(), rgba.begin() + 4) == std::vector<int>{255, 0, 0, 255});
    CHECK(std::vector<int>(rgba.end() - 4, rgba.end()) == std::vector<int>{0, 0, 255, 128});

    // Loaded back as art, a PNG is a readable texture the right way up.
    platform::SdlAssetLoader loader;
    auto loaded = loader.LoadTexture(path, {});
    REQUIRE(loaded->isReadable());
    CHECK(loaded->Width() == 3);
    CHECK(loaded->GetPixel32(0, 1) == PackRGBA(255, 0, 0, 255));
    CHECK(loaded->GetPixel32(2, 0) == PackRGBA(0, 0, 255, 128));

    std::vector<std::uint8_t> jpg = t.EncodeToJPG(80);
    REQUIRE(jpg.size() > 2);
    // A JPEG file opens with the start-of-image marker, ff d8.
    CHECK(jpg[0] == 0xff);
    CHECK(jpg[1] == 0xd8);

    LogCapture log;
    auto external = Texture2D::CreateExternal(10, 10, "art/x.svg");
    // The external texture has a path and a size but no readable pixels here: encoding gives no
    // bytes and logs an error naming the path.
    CHECK(external->EncodeToPNG().empty());
    CHECK(log.Contains(LogLevel::Error, "art/x.svg"));
    std::filesystem::remove(path);
}

TEST_CASE("a photo-sized opaque picture is written as a quick RGB PNG that reads back pixel for pixel") {
    const int w = 960, h = 540;
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // Each channel follows the pixel number differently, so shifted pixels or swapped rows
        // show up. Pixel 1000 gets red 1000 % 251 = 247, green 1 for its row and blue 7000 % 256 =
        // 88.
        const std::size_t p = i / 4;
        rgba[i] = std::uint8_t(p % 251);
        rgba[i + 1] = std::uint8_t(p / 960 % 256);
        rgba[i + 2] = std::uint8_t((p * 7) % 256);
        rgba[i + 3] = 255;
    }
    const std::vector<std::uint8_t> png = platform::SdlPngEncoder::Encode(w, h, rgba.data());
    // The signature takes 8 bytes and the IHDR chunk 25, so more than 33 means data follows and
    // index 25, the colour type, exists.
    REQUIRE(png.size() > 33);
    CHECK(png[25] == 2); // colour type RGB: the alpha channel, all 255, is left out
    const std::string path = std::string(PETAL_TEST_BIN_DIR) + "/quick.png";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    int rw = 0, rh = 0;
    std::vector<std::uint8_t> back;
    std::string error;
    REQUIRE(platform::SdlImageCodec::LoadFile(path, rw, rh, back, error));
    CHECK(rw == w);
    CHECK(rh == h);
    CHECK(back == rgba);
    std::filesystem::remove(path);
    CHECK(platform::SdlPngEncoder::Encode(0, 5, rgba.data()).empty());
}

TEST_CASE("a picture kept bottom row first is written the right way up; noise and alpha read back too") {
    // Noise packs worse than the room first made for the deflated rows, so it has to grow.
    const int w = 333, h = 77;
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    // A fixed seed gives the same noise on every run; the multiplication wraps modulo 2^32, and
    // the top byte is taken because the low bits of such a generator repeat soon.
    std::uint32_t seed = 12345;
    for (std::uint8_t& b : rgba) {
        seed = seed * 1664525u + 1013904223u;
        b = std::uint8_t(seed >> 24);
    }
    // Kept bottom row first: the file's top row is the last one in memory.
    std::vector<std::uint8_t> flipped(rgba.size());
    const std::size_t row = std::size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(rgba.data() + std::size_t(y) * row, row, flipped.data() + std::size_t(h - 1 - y) * row);
    // The pointer starts at the last row in memory, 76 * 1332 bytes in, and the stride of -1332
    // walks back to offset 0. The cast comes before the minus because negating an unsigned size
    // would wrap.
    const std::vector<std::uint8_t> png = platform::SdlPngEncoder::Encode(
        w, h, flipped.data() + std::size_t(h - 1) * row, -std::ptrdiff_t(row));
    REQUIRE(png.size() > 33);
    CHECK(png[25] == 6); // RGBA
    const std::string path = std::string(PETAL_TEST_BIN_DIR) + "/quick-noise.png";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    int rw = 0, rh = 0;
    std::vector<std::uint8_t> back;
    std::string error;
    REQUIRE(platform::SdlImageCodec::LoadFile(path, rw, rh, back, error));
    CHECK(rw == w);
    CHECK(rh == h);
    CHECK(back == rgba);
    std::filesystem::remove(path);
}
