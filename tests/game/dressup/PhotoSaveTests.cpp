#include <doctest/doctest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DressUpFixture.h"
#include "FileSizeLimit.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "game/album/CameraScript.h"

using namespace dresstest;

namespace {
// Paints every picture one colour.
struct PlainRenderer : OffscreenRenderer {
    bool RenderCamera(const Camera&, Texture2D& target) override {
        for (int y = 0; y < target.Height(); ++y)
            for (int x = 0; x < target.Width(); ++x)
                target.SetPixel32(x, y, PackRGBA(10, 20, 30, 255));
        return true;
    }
};

struct SaveFixture : DressUpFixture {
    PlainRenderer renderer;
    CameraScript* photo = nullptr;
    SaveFixture() {
        Camera::SetOffscreenRenderer(&renderer);
        Live();
        photo = Get<CameraScript>("PhotoCamera");
        photo->format = CameraScript::Format::PPM;
    }
    ~SaveFixture() { Camera::SetOffscreenRenderer(nullptr); }
    // The scene keeps its photos in the album's folder (thumbnails in a folder of their own there).
    std::filesystem::path Shots() const { return data / "photos"; }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Shots()))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const std::size_t kPhotoBytes = std::string("P6\n960 540\n255\n").size() + 960u * 540u * 3u;
} // namespace

TEST_CASE("after a photo from the middle was deleted, the next one takes a free number, never a photo") {
    SaveFixture f;
    std::filesystem::create_directories(f.Shots());
    // Photos 0, 1 and 2 were taken; the player deleted 1. The album's folder is set by the scene,
    // so the camera does not count: it takes the first free number, 1, and never 0 or 2.
    std::ofstream(f.Shots() / "screen_960x540_0.ppm") << "photo 0";
    std::ofstream(f.Shots() / "screen_960x540_2.ppm") << "photo 2";
    f.Tap("CameraButton");
    f.Seconds(0.6f);
    CHECK(Read(f.Shots() / "screen_960x540_0.ppm") == "photo 0");
    CHECK(Read(f.Shots() / "screen_960x540_2.ppm") == "photo 2");
    CHECK(Read(f.Shots() / "screen_960x540_1.ppm").size() == kPhotoBytes);
    CHECK(f.Files() ==
          std::vector<std::string>{"screen_960x540_0.ppm", "screen_960x540_1.ppm", "screen_960x540_2.ppm"});
}

TEST_CASE("a photo that cannot be written is logged, leaves no cut-off file, and the photo goes on") {
    struct Case {
        const char* what;
        bool fullDisk;
    };
    for (Case c : {Case{"a full disk", true}, Case{"a file where the folder should be", false}}) {
        CAPTURE(c.what);
        SaveFixture f;
        if (!c.fullDisk) {
            std::filesystem::remove_all(f.Shots());
            std::ofstream(f.Shots()) << "not a folder";
        }
        LogCapture log;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (c.fullDisk) {
                std::filesystem::create_directories(f.Shots());
                limit = std::make_unique<FileSizeLimit>(64 * 1024);
            }
            f.Tap("CameraButton");
        }
        f.Seconds(0.6f);
        CHECK(log.Contains(LogLevel::Error,
                           "photo: could not save " + f.photo->folder + "/screen_960x540_0.ppm"));
        if (c.fullDisk) CHECK(f.Files().empty());
        if (!c.fullDisk) CHECK(Read(f.Shots()) == "not a folder");
        // The print still lands in the frame and the dress-up ends as it does with a saved photo.
        CHECK(f.Object("PhotoFrame")->transform()->childCount() == 1);
        CHECK(f.Get<ParticleSystem>("endPS")->isPlaying());
        // ... and the player sees, in a picture, that this one was not kept.
        CHECK(f.Shown("PhotoNotKeptSign"));
    }
}
