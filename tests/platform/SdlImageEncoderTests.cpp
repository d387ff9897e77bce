#include <doctest/doctest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/ImageEncoder.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Engine.h"
#include "platform/sdl/SdlAssetLoader.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SdlImageEncoder.h"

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
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    REQUIRE(platform::SdlImageCodec::LoadFile(path, w, h, rgba, error));
    CHECK(w == 3);
    CHECK(h == 2);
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
    CHECK(jpg[0] == 0xff);
    CHECK(jpg[1] == 0xd8);

    LogCapture log;
    auto external = Texture2D::CreateExternal(10, 10, "art/x.svg");
    CHECK(external->EncodeToPNG().empty());
    CHECK(log.Contains(LogLevel::Error, "art/x.svg"));
    std::filesystem::remove(path);
}
