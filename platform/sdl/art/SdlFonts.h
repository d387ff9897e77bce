#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "engine/ui/TextFit.h"
#include "engine/ui/TextMeasurer.h"
#include "platform/sdl/art/SdlTextWorker.h"
#include "platform/sdl/compositor/SdlImage.h"
#include "platform/sdl/jobs/SdlDeferral.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// The game's rounded font through SDL_ttf, found at run time under /usr/share/fonts
// (Comfortaa, else Quicksand). Comfortaa comes first because it also has the Cyrillic the
// Russian texts need; Quicksand has Latin only. Without either, one error is logged and text
// draws nothing.
class SdlFonts : public engine::TextMeasurer {
  public:
    // `fontRoot` is where the font packages install (tests point it elsewhere).
    explicit SdlFonts(SDL_Renderer* renderer, const std::string& fontRoot = "/usr/share/fonts");
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool Available() const { return !regularPath.empty(); }
    const std::string& FontPath(bool bold) const { return bold ? boldPath : regularPath; }

    float MeasureWidth(const std::string& utf8, int fontSize, bool bold) const override;
    float LineHeight(int pixelSize, bool bold) const override { return float(LineSkip(pixelSize, bold)); }
    // FitText in pixels with this font, remembered: a label is fitted once, not every frame.
    // While the policy leaves out, a text not fitted yet goes to the worker, which also makes its lines in
    // `colour`, and Fit gives null. The layout stays valid until the next call.
    const engine::TextLayout* Fit(const std::string& utf8, const engine::TextFitRequest& request,
                                  SDL_Color colour = {0, 0, 0, 255});
    // Line advance in pixels at that size (0 without a font).
    int LineSkip(int pixelSize, bool bold) const;
    // A picture of one line in `colour` (its alpha is left to the drawing); null when there is
    // no font or nothing to draw. Cached by text, size, weight and colour; a picture used since
    // the last BeginFrame stays valid until the next one.
    SdlImage* Line(const std::string& utf8, int pixelSize, bool bold, SDL_Color colour);
    // Takes in the lines the worker has made since the last frame.
    void BeginFrame();
    // A new scene begins; once its first frame has asked for its lines, DropOtherScenes lets go
    // of those neither it nor the scene before it drew.
    void SceneStarted();
    void DropOtherScenes();
    // While the policy leaves out (the renderer gathers what a nearly opaque fade hides), a
    // line not made yet is started on the worker and Line gives null.
    void Follow(std::shared_ptr<const SdlDeferral> policy) { deferral = std::move(policy); }
    // Waits for every line the worker is making and takes them in.
    void FinishPending();
    std::size_t Pending() const { return pending.size() + pendingFits.size(); }
    // How many times a line was left out because it was still being made.
    std::uint64_t Deferrals() const { return deferrals; }

    std::uint64_t Renders() const { return renders; }

    // Searches the usual places; empty when neither font is installed.
    static std::string FindFont(bool bold, const std::string& fontRoot = "/usr/share/fonts");

  private:
    using LineKey = std::tuple<std::string, int, bool, std::uint32_t>;
    TTF_Font* Font(int pixelSize, bool bold) const;
    SdlImage* Keep(const LineKey& key, std::unique_ptr<SdlImage> image);
    // Takes in what the worker made for `key` (waiting for it).
    SdlImage* TakeFromWorker(const LineKey& key);
    // Takes in the lines the worker has made (all of them when `wait`).
    void Harvest(bool wait);

    SDL_Renderer* renderer;
    std::string regularPath, boldPath;
    mutable std::map<std::pair<int, bool>, TTF_Font*> fonts;
    struct Cached {
        std::unique_ptr<SdlImage> image;
        std::uint64_t lastUse;
    };
    std::map<LineKey, Cached> lines;
    using FitKey = SdlTextWorker::FitKey;
    const engine::TextLayout* KeepFit(const FitKey& key, engine::TextLayout layout);
    // Takes in a fit the worker made (waiting for it), and the lines it made with it.
    const engine::TextLayout* TakeFitFromWorker(const FitKey& key);
    std::map<FitKey, engine::TextLayout> fitted;
    std::map<FitKey, std::uint32_t> pendingFits; // with the colour of their lines
    std::unique_ptr<SdlTextWorker> worker;
    std::set<LineKey> pending;
    std::shared_ptr<const SdlDeferral> deferral = SdlDeferral::Never();
    std::uint64_t deferrals = 0;
    bool keepPixels;
    std::uint64_t useClock = 0, frameStart = 0;
    std::uint64_t sceneStart = 0, previousSceneStart = 0; // the use clock as the last two scenes began
    std::uint64_t renders = 0;
    bool ttfStarted = false;
};

} // namespace platform
