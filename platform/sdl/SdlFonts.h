#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/ui/TextMeasurer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// The game's rounded font through SDL_ttf, found at run time under /usr/share/fonts
// (Comfortaa, else Quicksand). Without one, one error is logged and text draws nothing.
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
    // Line advance in pixels at that size (0 without a font).
    int LineSkip(int pixelSize, bool bold) const;
    // A white picture of one line (colour it with a texture colour mod); null when there is no
    // font or nothing to draw. Cached by text, size and weight.
    SDL_Texture* Line(const std::string& utf8, int pixelSize, bool bold, int& width, int& height);

    std::uint64_t Renders() const { return renders; }

    // Searches the usual places; empty when neither font is installed.
    static std::string FindFont(bool bold, const std::string& fontRoot = "/usr/share/fonts");

  private:
    TTF_Font* Font(int pixelSize, bool bold) const;

    SDL_Renderer* renderer;
    std::string regularPath, boldPath;
    mutable std::map<std::pair<int, bool>, TTF_Font*> fonts;
    struct Cached {
        SDL_Texture* texture;
        int width, height;
        std::uint64_t lastUse;
    };
    std::map<std::tuple<std::string, int, bool>, Cached> lines;
    std::uint64_t useClock = 0;
    std::uint64_t renders = 0;
    bool ttfStarted = false;
};

} // namespace platform
