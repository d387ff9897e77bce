/*
 * Brings up SDL and the engine, plays the game, and writes out what the run was asked for. Run
 * calls Start, lets the caller register scenes, loads the first one, then hands over to RunWindow
 * or RunScript and closes with Finish. Frames come in two kinds: an unpaced script advances by the
 * fixed step in StepFrame, while a window and a paced script go through RealTimeFrame, which
 * measures the clock, with Hold slowing the loop outside the browser's own. Profiling follows both
 * kinds through Profile and ProfileShown, which share the record of what was drawn and what was
 * presented.
 */
#include "app/GameApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "app/StartScreen.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/locale/Localization.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/ImageEncoder.h"
#include "engine/render/Screen.h"
#include "engine/runtime/WorkerPool.h"
#include "engine/services/Application.h"
#include "engine/services/AtomicFile.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/GameVersion.h"
#include "platform/app/LanguageChoice.h"
#include "platform/desktop/Folders.h"
#include "platform/driver/DriverScript.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/art/SdlArtCache.h"
#include "platform/sdl/art/SdlFonts.h"
#include "platform/sdl/art/SdlImageCodec.h"
#include "platform/sdl/art/SdlImageDecoder.h"
#include "platform/sdl/art/SdlImageEncoder.h"
#include "platform/sdl/compositor/SdlTextureCache.h"
#include "platform/sdl/device/SdlAppServices.h"
#include "platform/sdl/device/SdlAssetLoader.h"
#include "platform/sdl/device/SdlEvents.h"
#include "platform/sdl/device/SdlLocales.h"
#include "platform/sdl/device/SdlMixerAudio.h"
#include "platform/sdl/device/SdlPlatform.h"
#include "platform/sdl/device/SdlVersion.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/web/WebAppServices.h"
#include "platform/web/WebNetwork.h"
#endif

namespace app {
using namespace engine;

namespace {
// The same code RunApp returns for a bad command line.
constexpr int kExitBadStart = 2;
constexpr int kExitOutputFailed = 1;
} // namespace

// RunScript dereferences `log` without a check. That holds because Run picks RunScript by the same
// test on scriptPath that creates the capture here.
GameApp::GameApp(const platform::AppOptions& o)
    : options(o), log(o.scriptPath.empty() ? nullptr : std::make_unique<LogCapture>()) {}

// Defined here and not in the header, where the classes behind the unique_ptr members are only
// declared: deleting them needs their full definitions.
GameApp::~GameApp() = default;

// The order matters. The log file comes first so that later messages reach it, the video must be
// open before the caches and fonts take its renderer, the services must exist before the settings
// file can be found in their data folder, and the asset root must be set before the locale folder
// is resolved. On false, `error` goes to stderr and the log in Run.
bool GameApp::Start(std::string& error) {
    if (!options.logFile.empty()) {
        // "out/run/log.txt" makes the folder "out/run"; "log.txt" has no folder to make, and for
        // "/log.txt" the slash is at 0, so the root is left alone.
        std::size_t slash = options.logFile.rfind('/');
        if (slash != std::string::npos && slash > 0)
            platform::Folders::Make(options.logFile.substr(0, slash));
    }
    if (!options.logFile.empty() && !Log::SetFile(options.logFile))
        Log::Error("cannot open the log file " + options.logFile + "; logging to stderr only");
    sdl = std::make_unique<platform::SdlPlatform>();
    if (!sdl->Init(options.headless, error)) return false;
    if (!video.Open(options.headless, options.width, options.height, error)) return false;

    textures = std::make_unique<platform::SdlTextureCache>(video.Renderer());
    art = std::make_unique<platform::SdlArtCache>(video.Renderer());
    fonts = std::make_unique<platform::SdlFonts>(video.Renderer());
    // A headless run waits for the workers between frames; a window or a paced script never does.
    renderer = std::make_unique<platform::SdlRenderer>(video, *textures, *art, *fonts,
                                                       options.headless && !options.paced
                                                           ? platform::SdlDeferral::Run::Deterministic
                                                           : platform::SdlDeferral::Run::Live);
    renderer->drawEveryFrame = !options.headless || options.profileFrames || options.paced;
    // Stays null in a headless run, which is why PumpEvents checks it.
    if (!options.headless) events = std::make_unique<platform::SdlEvents>(video);

    engine = std::make_unique<Engine>();
    Screen::SetSize(video.Width(), video.Height());
#ifdef __EMSCRIPTEN__
    // In the browser (or node) the page answers whether the network is there.
    if (!options.headless && platform::WebAppServices::InPage())
        services = &Application::SetServices(
            std::make_unique<platform::WebAppServices>(options.dataDir, options.network));
    else
        services = &Application::SetServices(std::make_unique<platform::SdlAppServices>(
            options.dataDir, options.headless, options.network, &platform::WebNetworkReachable));
#else
    services = &Application::SetServices(
        std::make_unique<platform::SdlAppServices>(options.dataDir, options.headless, options.network));
#endif
    StoredSettings::Open(services->DataFolder() + "/settings.txt");
    StartAudio();
    ImageEncoder::Install(std::make_unique<platform::SdlImageEncoder>());
    ImageDecoder::Install(std::make_unique<platform::SdlImageDecoder>());
    Assets::SetRoot(PETAL_ASSET_DIR);
    Assets::SetLoader(std::make_unique<platform::SdlAssetLoader>());
    const platform::LanguageChoice language = platform::ChooseLanguage(options, platform::PreferredLocales());
    if (Localization::SetLanguage(language.code, Assets::ResolvePath("locale")))
        Log::Message("speaking " + Localization::NativeName(language.code) + " (" + language.code +
                     ", from " + language.reason + ")");
    // The text measurer and both renderer hooks get plain pointers; the objects stay owned by this
    // GameApp and have to live as long as the engine can use them.
    Text::SetMeasurer(fonts.get());
    engine->SetRenderer(renderer.get());
    Camera::SetOffscreenRenderer(renderer.get());

    // A scripted run repeats itself exactly unless told another seed.
    const bool scripted = options.headless || !options.scriptPath.empty();
    std::uint64_t seed = options.hasSeed ? options.seed : scripted ? 1 : std::uint64_t(std::time(nullptr));
    Random::InitState(seed);
    Application::SetKeepScreenAwake(true);
    Log::Message(std::string("Petal Salon ") + game::GameVersion() + " (" + platform::SdlVersion() + "), " +
                 (options.headless ? "headless " : "window ") + std::to_string(Screen::width()) + "x" +
                 std::to_string(Screen::height()) + ", renderer " + video.RendererName() + ", data in " +
                 services->DataFolder());
    return true;
}

// `recordedAudio` is set only on the silent path. With a working mixer it stays null, and the
// soundsPlayed field is then an empty list.
void GameApp::StartAudio() {
    if (!options.headless) {
        auto mixer = std::make_unique<platform::SdlMixerAudio>();
        if (mixer->Open()) {
            Audio::SetBackend(std::move(mixer));
            return;
        }
    }
    // Headless, or no device: silent, but what the game played is still on record.
    recordedAudio = &Audio::SetBackend(std::make_unique<RecordingAudioBackend>());
}

// The fields are functions that read the live objects through `this` when called, so they give the
// values of that moment and not those at registration.
void GameApp::AddBuiltInStateFields() {
    state.AddField("soundsPlayed", [this] {
        std::vector<std::string> names;
        if (recordedAudio)
            for (const AudioRecord& r : recordedAudio->Records())
                if (r.kind == AudioRecord::Kind::Play || r.kind == AudioRecord::Kind::OneShot)
                    names.push_back(r.clip);
        return platform::StateValue{names};
    });
    state.AddField("framesDrawn",
                   [this] { return platform::StateValue{(long long)renderer->FramesDrawn()}; });
    state.AddField("textureUploads", [this] { return platform::StateValue{(long long)renderer->Uploads()}; });
    if (options.profileFrames) state.AddMembers("frame times", [this] { return profile.ToJson(); });
}

// A scene named with --scene must exist, or the run ends with the list of valid names. A missing
// default is no error: the start screen is registered on the spot and loaded in its place.
bool GameApp::LoadFirstScene(const std::string& defaultFirstScene) {
    if (!options.firstScene.empty()) {
        if (!engine->HasScene(options.firstScene)) {
            std::string names;
            // Two scenes A and B come out as "A", "B": the comma goes in front of each name but
            // the first.
            for (auto& n : engine->SceneNames())
                names += (names.empty() ? "\"" : ", \"") + n + "\"";
            std::fprintf(stderr, "petal-salon: --scene \"%s\" is not a scene; the scenes are %s\n",
                         options.firstScene.c_str(), names.c_str());
            return false;
        }
        return engine->LoadSceneNow(options.firstScene);
    }
    std::string first = defaultFirstScene;
    if (first.empty() || !engine->HasScene(first)) {
        engine->RegisterScene(StartScreen::kSceneName, StartScreen::Build);
        first = StartScreen::kSceneName;
    }
    return engine->LoadSceneNow(first);
}

// The early returns skip Finish, so a run that fails to start or to load its first scene writes no
// state dump.
int GameApp::Run(const SceneRegistration& registerScenes, const std::string& defaultFirstScene) {
    std::string error;
    if (!Start(error)) {
        std::fprintf(stderr, "petal-salon: %s\n", error.c_str());
        Log::Error(error);
        return kExitBadStart;
    }
    AddBuiltInStateFields();
    AppHooks hooks{options, state, *renderer};
    // An empty function is allowed and registers nothing; calling one would throw.
    if (registerScenes) Guarded("registering scenes", [&] { registerScenes(*engine, hooks); });
    if (!LoadFirstScene(defaultFirstScene)) return kExitBadStart;
    int code = options.scriptPath.empty() ? RunWindow() : RunScript();
    // A run whose dump could not be written has not done what it was asked.
    if (!Finish() && code == 0) code = kExitOutputFailed;
    return code;
}

// Without a dump path there is nothing to fail, so that counts as success. The dump is written
// before the settings and the log file are closed.
bool GameApp::Finish() {
    const bool dumped = options.dumpStatePath.empty() || state.WriteFile(options.dumpStatePath);
    StoredSettings::Close();
    Log::SetFile("");
    return dumped;
}

void GameApp::PumpEvents() {
    if (!events) return;
    auto r = events->Pump();
    // Only ever set here, so a quit seen in one frame is still there when QuitRequested is asked
    // later.
    if (r.quit) quit = true;
    if (r.screenshot) SaveF12Shot();
}

void GameApp::StepFrame() {
    if (options.paced) {
        PacedFrame();
        return;
    }
    renderer->FrameBegins();
    PumpEvents();
    // Read before the frame runs, so the time is charged to the scene that was active when the
    // frame began, even if the frame changes scene.
    const std::string scene = options.profileFrames ? engine->ActiveSceneName() : std::string();
    const auto start = Clock::now();
    // The step does not depend on the clock: a slow machine and a fast one give the script the
    // same game time per frame.
    engine->Frame(Time::fixedStep);
    Profile(scene, start);
    // A headless run steps frames far faster than real time, where the worker threads would
    // have had a frame's time between frames: it waits for them here, so every run draws the
    // same pictures.
    if (renderer->Deferral().WaitsBetweenFrames()) {
        renderer->FinishPending();
        WorkerPool::FinishAllPending();
    }
}

void GameApp::PacedFrame() {
    const auto start = Clock::now();
    // No frame has set `lastFrame` before the first paced one. Placing it one step back makes the
    // first delta about one step instead of all the time since the clock's epoch.
    if (!pacing)
        lastFrame = start - std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double>(Time::fixedStep));
    pacing = true;
    RealTimeFrame();
    Hold(start);
}

void GameApp::RealTimeFrame() {
    const auto start = Clock::now();
    // Measured from start to start, so the time spent in Hold is part of the delta. In the
    // browser, coming back after 5 s in a hidden tab plays only 0.1 s of it.
    float dt = std::chrono::duration<float>(start - lastFrame).count();
    lastFrame = start;
#ifdef __EMSCRIPTEN__
    // The browser stops calling while the tab is hidden: that time is not played.
    dt = std::min(dt, kLongestBrowserStep);
#endif
    renderer->FrameBegins();
    PumpEvents();
    const std::string scene = options.profileFrames ? engine->ActiveSceneName() : std::string();
    engine->Frame(dt);
    Profile(scene, start);
}

void GameApp::Hold(Clock::time_point start) {
    const auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Time::fixedStep));
    // Nine tenths of a step is 15 ms of a 60th of a second, short enough not to make a working
    // vsync miss its refresh.
    if (video.Vsync()) {
        // The present waits for the display; this only bounds a loop whose vsync does nothing.
        std::this_thread::sleep_until(start + step * 9 / 10);
        return;
    }
    // On a timeline of its own, so the sleep's wake-up slack does not add up; a late frame
    // starts it again.
    if (!holding) heldUntil = start;
    holding = true;
    // With a step of 16.7 ms and the last frame held until 100 ms, the next one is due at 116.7
    // ms. Ready at 110, it waits until then; ready at 130, the timeline moves to 130 and the sleep
    // returns at once, so the loop never rushes to catch up.
    heldUntil = heldUntil + step < Clock::now() ? Clock::now() : heldUntil + step;
    std::this_thread::sleep_until(heldUntil);
    // The frame goes up at its moment on the timeline, not as soon as it is made.
    renderer->presentLater = true;
    // Profile has already run for this frame, before it went up, so the present made here has to
    // be noted separately.
    if (renderer->PresentDrawn()) ProfileShown();
}

void GameApp::Profile(const std::string& scene, Clock::time_point start) {
    if (!options.profileFrames) return;
    const double resident = platform::FrameProfile::ResidentMegabytes();
    const auto now = Clock::now();
    auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    profile.Worked(scene, ms(now - start), resident, ms(now.time_since_epoch()), renderer->Pending() > 0);
    // ProfileShown copies this into `sceneShown` when the frame has been presented, so it has to
    // be set before that call.
    sceneDrawn = scene;
    ProfileShown();
}

void GameApp::ProfileShown() {
    // Called both after the work and after a held present; comparing the counter makes sure that
    // the same present is not noted twice.
    if (!options.profileFrames || renderer->FramesPresented() == presentsSeen) return;
    presentsSeen = renderer->FramesPresented();
    auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    // The time a presented frame stayed up goes to the scene it showed.
    if (!sceneShown.empty())
        profile.Shown(sceneShown, ms(renderer->LastPresented() - shownAt), sceneDrawn != sceneShown,
                      ms(renderer->LastPresented().time_since_epoch()));
    shownAt = renderer->LastPresented();
    sceneShown = sceneDrawn;
}

bool GameApp::QuitRequested() {
    return quit || services->QuitRequested();
}

void GameApp::ActionStarts(const std::string& what) {
    if (!options.profileFrames) return;
    // Milliseconds on the same steady clock that Profile and ProfileShown pass on, so the times
    // can be compared.
    profile.Action(engine->ActiveSceneName(), what,
                   std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count());
}

double GameApp::ElapsedSeconds() {
    // The same engine clock that WindowFrame holds against --max-seconds.
    return Time::unscaledTime();
}

bool GameApp::SaveScreenshot(const std::string& path, std::string& error) {
    std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) platform::Folders::Make(path.substr(0, slash));
    // Draws now, as an unpaced headless run does not draw each frame and the read-back below needs
    // a current picture.
    renderer->DrawFrame(true);
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!video.ReadPixels(rgba, w, h)) {
        error = "cannot read the frame back";
        return false;
    }
    const std::vector<std::uint8_t> png =
        platform::SdlImageCodec::Encode(platform::SdlImageCodec::Format::Png, w, h, rgba.data());
    if (png.empty()) {
        error = "cannot encode the frame as PNG";
        return false;
    }
    // Whole or not at all: a full disk leaves no cut-off PNG behind and says so.
    return AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                             error);
}

void GameApp::SaveF12Shot() {
    std::string folder = services->DataFolder() + "/f12";
    platform::Folders::Make(folder);
    // The frame count keeps two shots within the same second from sharing a name.
    std::string path = folder + "/petal-salon-" + std::to_string(std::time(nullptr)) + "-" +
                       std::to_string(Time::frameCount()) + ".png";
    std::string error;
    if (SaveScreenshot(path, error))
        Log::Message("screenshot written to " + path);
    else
        Log::Error("screenshot " + path + ": " + error);
}

int GameApp::RunScript() {
    platform::DriverScript script = platform::DriverScript::Load(options.scriptPath);
    // The driver gets this object as its host and calls back into StepFrame, SaveScreenshot and
    // the other overrides while it works through the script.
    platform::ScriptDriver driver(*this, *log);
    driver.screenshotDir = options.demoDir;
    driver.maxSeconds = options.maxSeconds;
    // A failure is already in the developer log, which also goes to stderr.
    return driver.Run(script).exitCode;
}

bool GameApp::WindowFrame() {
    RealTimeFrame();
    // Zero means no limit. The limit is tested before the quit request, so a frame that meets both
    // ends as timed out; a plain quit leaves `exitCode` at 0.
    if (options.maxSeconds > 0 && Time::unscaledTime() >= options.maxSeconds) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", options.maxSeconds);
        Log::Warning(std::string("stopped after ") + seconds + " s (--max-seconds)");
        exitCode = platform::DriverResult::TimedOut;
        return false;
    }
    return !QuitRequested();
}

int GameApp::RunWindow() {
    // Set just before the loop, so the first delta does not include the time spent starting up and
    // loading the scene.
    lastFrame = Clock::now();
#ifdef __EMSCRIPTEN__
    // The page's loop: the browser calls a frame at its display's rate and this never returns
    // (the app lives on the heap for that, see RunApp). A page cannot quit: the game just stops.
    emscripten_set_main_loop_arg(
        [](void* self) {
            if (!static_cast<GameApp*>(self)->WindowFrame()) emscripten_cancel_main_loop();
        },
        this, 0, 1);
    return exitCode;
#else
    while (true) {
        const auto start = Clock::now();
        // Leaving before Hold means a quit does not wait out the rest of the step.
        if (!WindowFrame()) return exitCode;
        Hold(start);
    }
#endif
}

} // namespace app
