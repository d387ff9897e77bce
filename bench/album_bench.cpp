// Opening the photo album with 200 photos on the game's own main menu, headless at 1920x1080
// with the SDL renderer drawing every frame and the loop held to 60 frames a second, as in a
// window: the first time (no thumbnails yet: the workers make them from the photos) and again
// (thumbnails kept). Reported per run: the frame that opens the album, the worst frame until
// every card of the first screen shows its photo, how long that took, and the memory the
// album takes (the process's resident set while the album is up, paged to its end and back,
// less what it was before). Each run is a process of its own, and its photos and thumbnails are
// made by another one, so nothing made before the album counts for or against it.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/ImageEncoder.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/WorkerPool.h"
#include "engine/services/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameScenes.h"
#include "game/album/PhotoAlbum.h"
#include "game/album/PhotoPictures.h"
#include "game/album/PhotoStore.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/art/SdlArtCache.h"
#include "platform/sdl/art/SdlFonts.h"
#include "platform/sdl/art/SdlImageCodec.h"
#include "platform/sdl/art/SdlImageDecoder.h"
#include "platform/sdl/art/SdlImageEncoder.h"
#include "platform/sdl/compositor/SdlTextureCache.h"
#include "platform/sdl/device/SdlAppServices.h"
#include "platform/sdl/device/SdlAssetLoader.h"
#include "platform/sdl/device/SdlPlatform.h"
#include "platform/sdl/device/SdlVideo.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kPhotos = game::PhotoStore::kMaxPhotos;

double ResidentMb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Photos that compress like the game's: soft gradients, stripes and a few round shapes.
std::vector<std::uint8_t> PhotoPixels(int seed) {
    std::vector<std::uint8_t> rgba(std::size_t(960) * 540 * 4);
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 960; ++x) {
            std::uint8_t* p = &rgba[(std::size_t(y) * 960 + x) * 4];
            const bool stripe = ((x + seed * 37) / 60) % 2 == 0;
            const float dx = float(x - 300 - seed * 40), dy = float(y - 270);
            const bool round = dx * dx + dy * dy < 140.f * 140.f;
            p[0] = std::uint8_t(round ? 250 : stripe ? 255 : 240 - y / 8);
            p[1] = std::uint8_t(round ? 140 + seed * 10 : 200 + (x * 31 + y * 17 + seed) % 9);
            p[2] = std::uint8_t(round ? 180 : 220 + y / 20);
            p[3] = 255;
        }
    return rgba;
}

// 200 photos as the camera keeps them, and with `thumbnails` their thumbnails too, as a first
// visit of the album leaves them.
void MakeData(const fs::path& data, bool thumbnails) {
    fs::remove_all(data);
    fs::create_directories(data / "photos" / "thumbs");
    std::vector<std::vector<std::uint8_t>> files;
    for (int seed = 0; seed < 8; ++seed) {
        const std::vector<std::uint8_t> rgba = PhotoPixels(seed);
        files.push_back(
            platform::SdlImageCodec::Encode(platform::SdlImageCodec::Format::Png, 960, 540, rgba.data()));
    }
    for (int i = 0; i < kPhotos; ++i) {
        const auto& bytes = files[std::size_t(i) % files.size()];
        std::ofstream(data / "photos" / ("screen_960x540_" + std::to_string(i) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    if (!thumbnails) return;
    Engine engine;
    ImageEncoder::Install(std::make_unique<platform::SdlImageEncoder>());
    ImageDecoder::Install(std::make_unique<platform::SdlImageDecoder>());
    game::PhotoStore store((data / "photos").string());
    for (const game::PhotoFile& photo : store.List())
        game::PhotoPictures::LoadThumbnail(photo, store.ThumbnailPath(photo));
}

// The game on a headless 1920x1080 target, on the main menu past its entrance, with a data
// folder of 200 photos. The engine goes first, then what its renderer draws with.
struct Game {
    platform::SdlPlatform sdl;
    platform::SdlVideo video;
    std::unique_ptr<platform::SdlTextureCache> textures;
    std::unique_ptr<platform::SdlArtCache> art;
    std::unique_ptr<platform::SdlFonts> fonts;
    std::unique_ptr<platform::SdlRenderer> renderer;
    std::unique_ptr<Engine> engine;
    fs::path data;
    std::string error;

    bool Start(const fs::path& folder) {
        if (!sdl.Init(true, error) || !video.Open(true, kWidth, kHeight, error)) return false;
        textures = std::make_unique<platform::SdlTextureCache>(video.Renderer());
        art = std::make_unique<platform::SdlArtCache>(video.Renderer());
        fonts = std::make_unique<platform::SdlFonts>(video.Renderer());
        renderer = std::make_unique<platform::SdlRenderer>(video, *textures, *art, *fonts);
        renderer->drawEveryFrame = true;
        engine = std::make_unique<Engine>();
        Screen::SetSize(kWidth, kHeight);
        data = folder;
        Application::SetServices(std::make_unique<platform::SdlAppServices>(
            data.string(), true, platform::NetworkOverride::Offline));
        StoredSettings::Open(data.string() + "/settings.txt");
        StoredSettings::SetInt("ConsentSet", 1);
        ImageEncoder::Install(std::make_unique<platform::SdlImageEncoder>());
        ImageDecoder::Install(std::make_unique<platform::SdlImageDecoder>());
        Assets::SetRoot(PETAL_ASSET_DIR);
        Assets::SetLoader(std::make_unique<platform::SdlAssetLoader>());
        Text::SetMeasurer(fonts.get());
        engine->SetRenderer(renderer.get());
        game::RegisterScenes(*engine);
        if (!engine->LoadSceneNow("1. Main Menu Scene")) return false;
        for (int i = 0; i < 4 * 60; ++i)
            Step();
        return true;
    }
    // One frame at the headless step, everything it started finished before the next one.
    void Step() {
        engine->Frame(Time::fixedStep);
        renderer->FinishPending();
        WorkerPool::FinishAllPending();
    }
    // One frame as a window runs it: timed, then the rest of its 1/60 s given to the workers.
    double TimedFrame() {
        const auto start = Clock::now();
        engine->Frame(Time::fixedStep);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        return ms;
    }
    // Every card of the first screen (three rows of four) shows its photo.
    static bool FirstScreenShown() {
        for (int i = 0; i < 12; ++i) {
            GameObject* card = GameObject::Find("AlbumPhoto" + std::to_string(i));
            if (!card || card->transform()->childCount() < 2) return false;
            auto* picture = card->transform()->GetChild(1)->gameObject()->GetComponent<Image>();
            if (!picture || !picture->enabled()) return false;
        }
        return true;
    }
};

struct Figures {
    double openMs = 0, worstMs = 0, readyMs = 0, albumMb = 0, pixelMb = 0, frames = 0;
    bool ok = false;
};

// One opening of the album on a fresh game; the caller's process makes the data first.
Figures Measure(const fs::path& data) {
    Figures out;
    Game g;
    if (!g.Start(data)) return out;
    for (int i = 0; i < 30; ++i)
        g.Step();
    const double before = ResidentMb();
    // The press lands in the next frame: that frame builds the album and draws it.
    GameObject* button = GameObject::Find("AlbumButton");
    if (!button) return out;
    const Vector2 at = dynamic_cast<RectTransform*>(button->transform())->ScreenRect().center();
    Input::QueueMouseDown(at);
    g.Step();
    Input::QueueMouseUp(at);
    const auto pressed = Clock::now();
    out.openMs = g.TimedFrame();
    out.worstMs = out.openMs;
    out.frames = 1;
    while (!Game::FirstScreenShown() && out.frames < 600) {
        out.worstMs = std::max(out.worstMs, g.TimedFrame());
        ++out.frames;
    }
    out.readyMs = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
    // Paged through to the end and back: what the album holds stays bounded.
    double peak = ResidentMb();
    for (int row = 0; row <= kPhotos / 4; row += 3) {
        game::PhotoAlbum::instance->grid.Reveal(row * 4);
        for (int i = 0; i < 6; ++i)
            g.Step();
        peak = std::max(peak, ResidentMb());
        if (const game::PhotoLoader* loader = game::PhotoAlbum::instance->loader())
            out.pixelMb = std::max(out.pixelMb, double(loader->PixelBytes()) / (1024.0 * 1024.0));
    }
    game::PhotoAlbum::instance->grid.Reveal(0);
    for (int i = 0; i < 20; ++i)
        g.Step();
    out.albumMb = std::max(peak, ResidentMb()) - before;
    out.ok = Game::FirstScreenShown();
    return out;
}

// Runs `work` in a process of its own; false when it did not exit cleanly.
template <class F> bool InChild(F work) {
    const pid_t pid = fork();
    if (pid == 0) _exit(work() ? 0 : 1);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Reported: the worst of the runs for the frames and the memory, their mean for the first screen.
void OpenAlbum(benchmark::State& state, bool thumbnailsKept) {
    const fs::path data = fs::temp_directory_path() / ("petal-album-bench-" + std::to_string(getpid()));
    Figures worst;
    double readyTotal = 0;
    for (auto _ : state) {
        int pipe[2];
        if (::pipe(pipe) != 0) break;
        const bool made = InChild([&] {
            MakeData(data, thumbnailsKept);
            return true;
        });
        const bool ran = made && InChild([&] {
                             const Figures mine = Measure(data);
                             return ::write(pipe[1], &mine, sizeof mine) == ssize_t(sizeof mine) && mine.ok;
                         });
        Figures f;
        f.ok = ran && ::read(pipe[0], &f, sizeof f) == ssize_t(sizeof f) && f.ok;
        ::close(pipe[0]);
        ::close(pipe[1]);
        if (!f.ok) {
            state.SkipWithError("the album did not open, or its first screen never came");
            break;
        }
        state.SetIterationTime(f.readyMs / 1000);
        readyTotal += f.readyMs;
        worst.openMs = std::max(worst.openMs, f.openMs);
        worst.worstMs = std::max(worst.worstMs, f.worstMs);
        worst.readyMs = std::max(worst.readyMs, f.readyMs);
        worst.frames = std::max(worst.frames, f.frames);
        worst.albumMb = std::max(worst.albumMb, f.albumMb);
        worst.pixelMb = std::max(worst.pixelMb, f.pixelMb);
    }
    fs::remove_all(data);
    state.counters["open_frame_ms"] = worst.openMs;
    state.counters["worst_frame_ms"] = worst.worstMs;
    state.counters["first_screen_ms_mean"] = state.iterations() ? readyTotal / double(state.iterations()) : 0;
    state.counters["first_screen_ms_worst"] = worst.readyMs;
    state.counters["first_screen_frames"] = worst.frames;
    state.counters["album_MB"] = worst.albumMb;
    state.counters["loader_pixels_MB"] = worst.pixelMb;
}

void BM_OpenAlbum200_FirstTime(benchmark::State& state) {
    OpenAlbum(state, false);
}
void BM_OpenAlbum200_ThumbnailsKept(benchmark::State& state) {
    OpenAlbum(state, true);
}
BENCHMARK(BM_OpenAlbum200_FirstTime)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenAlbum200_ThumbnailsKept)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

BENCHMARK_MAIN();
