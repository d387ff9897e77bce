#pragma once
#include <doctest/doctest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../dressup/DressUpFixture.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/ImageEncoder.h"
#include "game/album/PhotoAlbum.h"
#include "game/album/PhotoStore.h"
#include "game/gate/ParentalGate.h"

namespace albumtest {

using namespace engine;
using namespace game;
namespace fs = std::filesystem;

// Pictures as PPM both ways, standing in for the platform's PNG codec: the album's rules do not
// depend on the format, and a test build links no image library.
struct PpmCodec : ImageEncoder, ImageDecoder {
    static std::vector<std::uint8_t> Encode(int w, int h, const std::vector<std::uint8_t>& topDownRgba) {
        const std::string header = "P6\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
        std::vector<std::uint8_t> bytes(header.begin(), header.end());
        for (std::size_t i = 0; i + 3 < topDownRgba.size(); i += 4)
            bytes.insert(bytes.end(), {topDownRgba[i], topDownRgba[i + 1], topDownRgba[i + 2]});
        return bytes;
    }
    std::vector<std::uint8_t> EncodeToPNG(const Texture2D& t) override {
        std::vector<std::uint8_t> topDown;
        for (int y = t.Height() - 1; y >= 0; --y)
            for (int x = 0; x < t.Width(); ++x) {
                const std::uint32_t p = t.GetPixel32(x, y);
                topDown.insert(topDown.end(),
                               {std::uint8_t(p), std::uint8_t(p >> 8), std::uint8_t(p >> 16), 255});
            }
        return Encode(t.Width(), t.Height(), topDown);
    }
    std::vector<std::uint8_t> EncodeToJPG(const Texture2D& t, int) override { return EncodeToPNG(t); }
    bool Decode(const std::uint8_t* bytes, std::size_t size, std::size_t maxPixels, int& w, int& h,
                std::vector<std::uint8_t>& rgba, std::string& error) override {
        const std::string text(reinterpret_cast<const char*>(bytes), std::min<std::size_t>(size, 64));
        int max = 0, read = 0;
        if (std::sscanf(text.c_str(), "P6 %d %d %d%n", &w, &h, &max, &read) != 3 || w <= 0 || h <= 0 ||
            max != 255) {
            error = "not a PPM";
            return false;
        }
        if (std::size_t(w) * std::size_t(h) > maxPixels) {
            error = "too large";
            return false;
        }
        const std::size_t start = std::size_t(read) + 1, pixels = std::size_t(w) * std::size_t(h);
        if (size < start + pixels * 3) {
            error = "cut short";
            return false;
        }
        rgba.clear();
        for (std::size_t i = 0; i < pixels; ++i)
            rgba.insert(rgba.end(),
                        {bytes[start + i * 3], bytes[start + i * 3 + 1], bytes[start + i * 3 + 2], 255});
        return true;
    }
};

inline std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void Write(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// A photo of one colour as the camera would keep it, `age` seconds old.
inline void WritePhoto(const fs::path& p, int w, int h, std::uint8_t red, int age = 0) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i)
        rgba.insert(rgba.end(), {red, 40, 90, 255});
    const std::vector<std::uint8_t> bytes = PpmCodec::Encode(w, h, rgba);
    Write(p, std::string(bytes.begin(), bytes.end()));
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(age));
}

// The PPM codec, both ways, in the running engine.
inline void InstallCodec() {
    ImageEncoder::Install(std::make_unique<PpmCodec>());
    ImageDecoder::Install(std::make_unique<PpmCodec>());
}

// The codec installed and a data folder of its own for each test (the album of a data folder
// is made once in a run); the dress-up's fixture waits for the workers' results after every Update.
struct AlbumFixture : dresstest::DressUpFixture {
    fs::path photos;
    explicit AlbumFixture(bool fillOldFolder = false) {
        InstallCodec();
        static int runs = 0;
        data /= "run" + std::to_string(++runs);
        fs::create_directories(data);
        Application::DefaultServices().dataFolder = data.string();
        photos = data / "photos";
        if (!fillOldFolder) fs::create_directories(photos);
        ParentalGate::ResetForTests();
    }
    PhotoStore& Store() {
        PhotoStore* store = PhotoStore::Default();
        REQUIRE(store);
        return *store;
    }
    // A returning player's main menu, past its entrance.
    void Menu() {
        StoredSettings::SetInt("ConsentSet", 1);
        Open(0);
        Seconds(3.5f);
    }
    // The photo names in `photos/`, sorted (thumbnails live in a folder below).
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(photos))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        if (PhotoAlbum::instance)
            for (const PhotoFile& p : PhotoAlbum::instance->photos())
                names.push_back(p.name);
        return names;
    }
    bool Active(const std::string& name) const { return GameObject::Find(name) != nullptr; }
    // Taps that come after the album's settle time.
    void Press(const std::string& name) {
        Seconds(PhotoAlbum::kSettleSeconds + 0.05f);
        Tap(name);
    }
};

} // namespace albumtest
