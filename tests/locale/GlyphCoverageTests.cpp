/*
 * Decodes every text of the template and of each translation into code points and asks the game's
 * regular and bold fonts for a glyph for each. Missing characters are gathered per file, so one
 * failure names them all.
 */
#include <doctest/doctest.h>

#include <SDL_ttf.h>

#include <set>

#include "platform/sdl/art/SdlFonts.h"
#include "tests/locale/ShippedCatalogues.h"

namespace {
// Code points of UTF-8 text (the catalogues are read as UTF-8; a bad byte is a failure).
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xC2 shifted right by 5 is 6, so two bytes. A
        // stray continuation byte matches nothing and yields 0, which fails below.
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        REQUIRE_MESSAGE(length > 0, "not UTF-8: " << s);
        REQUIRE(i + std::size_t(length) <= s.size());
        // The mask keeps the lead byte's payload, 0x1F for two bytes. For C2 A0 that is 2, then 2
        // * 64 + 0x20 gives U+00A0.
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += std::size_t(length);
    }
    return out;
}
} // namespace

TEST_CASE("the game's font has a glyph for every character of every catalogue, in both weights") {
    REQUIRE(TTF_Init() == 0);
    for (bool bold : {false, true}) {
        const std::string path = platform::SdlFonts::FindFont(bold);
        REQUIRE_MESSAGE(!path.empty(), "no game font installed");
        TTF_Font* font = TTF_OpenFont(path.c_str(), 40);
        REQUIRE(font);
        std::vector<std::string> files{shipped::Folder() + "/petal-salon.pot"};
        for (const std::string& code : shipped::Translated())
            files.push_back(engine::Localization::CataloguePath(shipped::Folder(), code));
        for (const std::string& file : files) {
            int warnings = 0;
            const engine::Catalogue c = shipped::Load(file, warnings);
            REQUIRE(!c.Entries().empty());
            std::set<char32_t> lacking;
            for (const engine::Catalogue::Entry& e : c.Entries()) {
                // A copy, so the id and plural id can be added; these are checked too because they
                // are themselves displayable text.
                std::vector<std::string> texts = e.forms;
                texts.push_back(e.id);
                texts.push_back(e.idPlural);
                for (const std::string& text : texts)
                    for (char32_t cp : CodePoints(text))
                        if (cp != '\n' && !TTF_GlyphIsProvided32(font, Uint32(cp))) lacking.insert(cp);
            }
            std::string listed;
            for (char32_t cp : lacking) {
                char hex[16];
                std::snprintf(hex, sizeof hex, " U+%04X", unsigned(cp));
                listed += hex;
            }
            CHECK_MESSAGE(lacking.empty(), path << " lacks" << listed << " used in " << file);
        }
        // Each font is closed before TTF_Quit, since the library must still be running when a font
        // is freed.
        TTF_CloseFont(font);
    }
    TTF_Quit();
}
