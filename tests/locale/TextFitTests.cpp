/*
 * Lays out the game's texts with the real renderer and font, without a visible window, and
 * measures the result again with fonts opened separately. For each screen size a Screenful builds
 * the game and its drawing stack, and a Ruler opens the same font files. The check lambda then
 * lets the renderer fit one label in the current language and compares the lines with the box. The
 * language is shared state: speak sets it before the checks, and Reset puts English back after
 * them. The tally is reported, not judged.
 */
#include <doctest/doctest.h>

#include <SDL_ttf.h>

#include <map>

#include "engine/ui/Canvas.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/art/SdlArtCache.h"
#include "platform/sdl/art/SdlFonts.h"
#include "platform/sdl/compositor/SdlTextureCache.h"
#include "platform/sdl/device/SdlPlatform.h"
#include "platform/sdl/device/SdlVideo.h"
#include "tests/locale/GameTexts.h"
#include "tests/locale/ShippedCatalogues.h"

using namespace engine;

namespace {
// The game at one screen size with the headless renderer and the game's font.
struct Screenful {
    // The renderer is built on the members above it, and members are destroyed in reverse order,
    // so it goes first. Keep this order when adding one.
    GameFixture game;
    platform::SdlPlatform sdl;
    platform::SdlVideo video;
    std::unique_ptr<platform::SdlTextureCache> textures;
    std::unique_ptr<platform::SdlArtCache> art;
    std::unique_ptr<platform::SdlFonts> fonts;
    std::unique_ptr<platform::SdlRenderer> renderer;

    Screenful(int w, int h) : game(w, h) {
        std::string error;
        REQUIRE(sdl.Init(true, error));
        REQUIRE(video.Open(true, w, h, error));
        textures = std::make_unique<platform::SdlTextureCache>(video.Renderer());
        art = std::make_unique<platform::SdlArtCache>(video.Renderer());
        fonts = std::make_unique<platform::SdlFonts>(video.Renderer());
        // Without the font there is nothing to measure, so the test stops here.
        REQUIRE(fonts->Available());
        renderer = std::make_unique<platform::SdlRenderer>(video, *textures, *art, *fonts);
    }
};

// The same font the renderer draws with, opened on its own to measure what it laid out.
struct Ruler {
    // Keyed by pixel size and boldness. The map owns its fonts, which must be closed before
    // SDL_ttf shuts down, so a Ruler is declared after the Screenful it measures.
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    const platform::SdlFonts& game;
    explicit Ruler(const platform::SdlFonts& g) : game(g) {}
    ~Ruler() {
        for (auto& [k, f] : fonts)
            TTF_CloseFont(f);
    }
    TTF_Font* Font(int px, bool bold) {
        // This refers to the map's own slot, null on first use, so a font opened here is kept for
        // the next call with the same size and weight.
        TTF_Font*& f = fonts[{px, bold}];
        if (!f) f = TTF_OpenFont(game.FontPath(bold).c_str(), px);
        REQUIRE(f);
        return f;
    }
    int Width(const std::string& line, int px, bool bold) {
        int w = 0, h = 0;
        REQUIRE(TTF_SizeUTF8(Font(px, bold), line.c_str(), &w, &h) == 0);
        return w;
    }
};

// Wrapping replaces a space by a line break, so both are dropped before comparing: "Play now"
// drawn as "Play" and "now" gives "Playnow" on both sides. Going byte by byte is fine in UTF-8,
// whose longer characters contain neither byte.
std::string Letters(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

// Sets of text ids, so a text that shrinks at three screen sizes counts once.
struct Tally {
    std::set<std::string> shrunk, wrapped;
};
} // namespace

TEST_CASE("every text, in every language, fits its real box at 4:3, 16:9 and 20:9") {
    std::map<std::string, Tally> tally; // by language
    int checked = 0;
    for (const std::pair<int, int>& size :
         {std::pair{1440, 1080}, {1920, 1080}, {2400, 1080}, {960, 720}, {1600, 720}}) {
        const int w = size.first, h = size.second; // not bound: clang 14 lets no lambda take a binding
        CAPTURE(w);
        CAPTURE(h);
        Screenful screen(w, h);
        Ruler ruler(*screen.fonts);
        // The label as the renderer lays it out, measured again apart from the fitting.
        auto check = [&](const std::string& scene, const std::string& code, Text& t, const std::string& id) {
            // The text or the language may have just changed, so the canvases are brought up to
            // date before the box is read.
            Canvas::ForceUpdateCanvases();
            const TextFitRequest box = t.FitRequest(t.canvas()->rootCanvas()->scaleFactor());
            const TextLayout& layout = screen.renderer->LayoutOf(t);
            CAPTURE(code);
            CAPTURE(scene);
            INFO(gametexts::PathOf(t), ": \"", t.shownText(), "\" at ", layout.fontSize, " px in ", box.width,
                 "x", box.height);
            ++checked;
            CHECK(layout.fits);
            CHECK(layout.fontSize >= box.minFontSize);
            CHECK(layout.fontSize <= box.fontSize);
            // No line wider than the box, not taller.
            int widest = 0;
            for (const std::string& line : layout.lines)
                widest = std::max(widest, ruler.Width(line, layout.fontSize, t.bold()));
            // Half a pixel of slack allows for fractional boxes: 200 px of text passes in a box
            // 199.6 wide, but not in one 199.4 wide.
            CHECK(float(widest) <= box.width + 0.5f);
            CHECK(float(layout.lines.size()) * screen.fonts->LineHeight(layout.fontSize, t.bold()) <=
                  box.height + 0.5f);
            // Nothing of the text is lost by breaking it.
            std::string drawn;
            for (const std::string& line : layout.lines)
                drawn += line;
            CHECK(Letters(drawn) == Letters(t.shownText()));
            if (layout.shrunk) tally[code].shrunk.insert(id);
            if (layout.wrapped) tally[code].wrapped.insert(id);
        };
        auto speak = [&](const std::string& code) {
            // English has no catalogue to load, so it is reached by dropping the current one.
            if (code == "en")
                Localization::Reset();
            else
                REQUIRE(Localization::SetLanguage(code, shipped::Folder()));
        };
        gametexts::ForEachLabel(screen.game, [&](const std::string& scene, Text& t) {
            for (const std::string& code : Localization::Languages()) {
                speak(code);
                check(scene, code, t, t.text);
            }
            Localization::Reset();
        });
        // The grown-up check's message: every question it can ask, and its note at rest.
        REQUIRE(screen.game.e.LoadSceneNow(game::LoadingScene::SceneName(0)));
        game::ParentalGate::ResetForTests();
        game::ParentalGate::Ask([] {});
        Text* message = GameObject::Find("ParentalGateMessage")->GetComponent<Text>();
        for (const std::string& code : Localization::Languages()) {
            speak(code);
            // 9 hundreds times 89 rests make 801 questions a language. They share one id, so the
            // tally counts them as a single text.
            for (int hundreds = 1; hundreds <= 9; ++hundreds)
                for (int rest = 11; rest <= 99; ++rest) {
                    message->text = Localization::Format(game::ParentalGate::kQuestion,
                                                         {game::GateQuestion{hundreds, rest}.Words()});
                    check(game::LoadingScene::SceneName(0), code, *message, game::ParentalGate::kQuestion);
                }
            // The numbers reach different plural forms. Russian, for one, uses one form for 1 and
            // 21, another for 2 and 22, and a third for 5 and 30.
            for (unsigned long seconds : {1ul, 2ul, 5ul, 21ul, 22ul, 30ul, 60ul, 120ul, 240ul, 480ul}) {
                message->text = Localization::Plural(game::ParentalGate::kRestNote,
                                                     game::ParentalGate::kRestNotePlural, seconds);
                check(game::LoadingScene::SceneName(0), code, *message, game::ParentalGate::kRestNote);
            }
        }
        game::ParentalGate::ResetForTests();
        // The loading screen's typewriter label, with the whole of each text it types.
        const std::set<std::string> typed = gametexts::TypewriterTexts(screen.game);
        Text* label = GameObject::Find("LoadingText")->GetComponent<Text>();
        for (const std::string& code : Localization::Languages()) {
            speak(code);
            for (const std::string& english : typed) {
                label->text = Localization::Translate(english);
                check(game::LoadingScene::kSceneName, code, *label, english);
            }
        }
        Localization::Reset();
    }
    // Looking up a language that has no entry yet adds an empty Tally, so it is reported with 0
    // and 0.
    for (const std::string& code : Localization::Languages())
        MESSAGE(code << ": " << tally[code].shrunk.size() << " texts shrink, " << tally[code].wrapped.size()
                     << " wrap, at some screen size");
    // With no languages listed, the loops would check nothing and the test would still pass; this
    // catches that.
    CHECK(checked > 0);
}
