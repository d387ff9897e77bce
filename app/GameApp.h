#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "app/AppHooks.h"
#include "engine/core/Log.h"
#include "platform/app/AppOptions.h"
#include "platform/driver/DriverHost.h"
#include "platform/driver/FrameProfile.h"
#include "platform/driver/StateDump.h"
#include "platform/sdl/device/SdlVideo.h"

namespace engine {
class RecordingAudioBackend;
}

namespace platform {
class SdlAppServices;
class SdlArtCache;
class SdlFonts;
class SdlEvents;
class SdlPlatform;
class SdlRenderer;
class SdlTextureCache;
} // namespace platform

namespace app {

// One run of the game: SDL and the engine set up from the options, then either the window's
// real-time loop or a driver script at the fixed step.
class GameApp : public platform::DriverHost {
  public:
    explicit GameApp(const platform::AppOptions& options);
    ~GameApp() override;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    int Run(const SceneRegistration& registerScenes, const std::string& defaultFirstScene);

    void StepFrame() override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    bool QuitRequested() override;
    double ElapsedSeconds() override;
    void ActionStarts(const std::string& what) override;

  private:
    bool Start(std::string& error);
    void StartAudio();
    void AddBuiltInStateFields();
    bool LoadFirstScene(const std::string& defaultFirstScene);
    int RunWindow();
    // One frame of the real-time loop; false once the run is over (exit code in `exitCode`).
    bool WindowFrame();
    int RunScript();
    // One frame on the real clock: what a window runs, and a paced script.
    void RealTimeFrame();
    // Holds the loop until a 60th of a second has passed since the frame began at `start` (where
    // nothing else paces it: a software renderer, headless).
    void Hold(std::chrono::steady_clock::time_point start);
    // A paced script's frame: a window's, held.
    void PacedFrame();
    // Times the frame that began at `start` and showed `scene` (--profile-frames).
    void Profile(const std::string& scene, std::chrono::steady_clock::time_point start);
    // Notes how long the frame before the last presented one stayed up (--profile-frames).
    void ProfileShown();
    void PumpEvents();
    void SaveF12Shot();
    // False when the state dump could not be written.
    bool Finish();

    // Made in this order and torn down in the reverse one: the engine first (its scenes, then
    // the backends it owns), then the SDL objects its renderer, fonts and caches draw with.
    platform::AppOptions options;
    // From the very start of a scripted run, for expect-log (a player's session keeps no lines).
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<platform::SdlPlatform> sdl;
    platform::SdlVideo video;
    std::unique_ptr<platform::SdlTextureCache> textures;
    std::unique_ptr<platform::SdlArtCache> art;
    std::unique_ptr<platform::SdlFonts> fonts;
    std::unique_ptr<platform::SdlRenderer> renderer;
    std::unique_ptr<platform::SdlEvents> events;
    platform::StateDump state;
    platform::FrameProfile profile;
    std::unique_ptr<engine::Engine> engine;
    // Owned by the engine, which outlives every use of them here.
    platform::SdlAppServices* services = nullptr;
    engine::RecordingAudioBackend* recordedAudio = nullptr;
    bool quit = false;
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastFrame;
    int exitCode = 0;
    static constexpr float kLongestBrowserStep = 0.1f;
    Clock::time_point heldUntil{};
    bool holding = false, pacing = false;
    std::uint64_t presentsSeen = 0;
    Clock::time_point shownAt{};
    std::string sceneShown; // the scene of the last presented frame
    std::string sceneDrawn; // the scene of the last drawn frame
};

} // namespace app
