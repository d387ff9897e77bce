#include <doctest/doctest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DressUpFixture.h"
#include "FileSizeLimit.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/ImageEncoder.h"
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

// An encoder that holds every picture until it is let go (or 5 s have passed, so a fault shows
// as a failed check rather than a hung run).
struct HeldEncoder : ImageEncoder {
    std::mutex lock;
    std::condition_variable changed;
    bool letGo = false;
    int started = 0;
    static constexpr const char* kBytes = "the photo's bytes";
    void LetGo() {
        std::lock_guard<std::mutex> guard(lock);
        letGo = true;
        changed.notify_all();
    }
    bool Started() {
        std::lock_guard<std::mutex> guard(lock);
        return started > 0;
    }
    std::vector<std::uint8_t> EncodeToPNG(const Texture2D&) override {
        std::unique_lock<std::mutex> guard(lock);
        ++started;
        changed.wait_for(guard, std::chrono::seconds(5), [this] { return letGo; });
        return {kBytes, kBytes + std::strlen(kBytes)};
    }
    std::vector<std::uint8_t> EncodeToJPG(const Texture2D& t, int) override { return EncodeToPNG(t); }
};

// Lets the encoder go when the scene it is in ends, before the objects made after it (the photo
// camera) are destroyed: the scene goes while the photo is still being written.
struct LetGoOnSceneEnd : Behaviour {
    HeldEncoder* encoder = nullptr;
    void OnDestroy() override {
        if (encoder) encoder->LetGo();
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

TEST_CASE(
    "the photo is written beside the frames, and one still being written when the player leaves is kept "
    "whole") {
    SaveFixture f;
    f.waitForWorkers = false; // as in a window: frames go on while the worker writes
    HeldEncoder& encoder = ImageEncoder::Install(std::make_unique<HeldEncoder>());
    f.photo->format = CameraScript::Format::PNG;
    Camera::main()->gameObject()->AddComponent<LetGoOnSceneEnd>()->encoder = &encoder;

    f.Tap("CameraButton");
    // The worker has the picture; the frames show the print and write nothing themselves.
    const auto pressed = std::chrono::steady_clock::now();
    while (!encoder.Started() && std::chrono::steady_clock::now() - pressed < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    REQUIRE(encoder.Started());
    CHECK(f.photo->PhotoWriting());
    CHECK(f.Files().empty());
    f.Seconds(0.6f);
    CHECK(f.Object("PhotoFrame")->transform()->childCount() == 1);
    CHECK(f.photo->PhotoWriting());

    // Home, the moment it is back: the scene ends with the file not yet written.
    REQUIRE(f.Shown("HomeButton"));
    f.Tap("HomeButton");
    REQUIRE(f.LeavesWithin(8)); // after the celebration the press cut short
    CHECK(LoadingScene::TargetSceneNumber() == 0);
    CHECK(f.Files() == std::vector<std::string>{"screen_960x540_0.png"});
    CHECK(Read(f.Shots() / "screen_960x540_0.png") == HeldEncoder::kBytes);
    CHECK(encoder.letGo); // by the scene's end, not by the encoder's own time limit
}
