/*
 * Checks how text is fitted into a box, how a label turns its own settings into a fitting request,
 * and which text it shows. The first test runs FitText over a table of boxes with HalfWidth as the
 * measurer, so the expected sizes can be worked out by hand without a font. The other two put a
 * Text into a UiFixture scene and read what it asks for and shows.
 */
#include <doctest/doctest.h>

#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextMeasurer.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {
// Every character half the size wide, lines exactly the size apart: sizes are easy to work out.
struct HalfWidth : TextMeasurer {
    float MeasureWidth(const std::string& s, int size, bool) const override {
        int letters = 0;
        // Skips bytes whose top bits are 10, which in UTF-8 continue a character, so a two-byte
        // Cyrillic letter counts once.
        for (unsigned char c : s)
            letters += (c & 0xC0) != 0x80;
        return float(letters) * float(size) * 0.5f;
    }
    float LineHeight(int size, bool) const override { return float(size); }
};

// size is the font size to start from, and min the smallest that shrinking may reach.
TextFitRequest Box(float w, float h, int size, int min) {
    TextFitRequest r;
    r.width = w;
    r.height = h;
    r.fontSize = size;
    r.minFontSize = min;
    return r;
}
} // namespace

TEST_CASE("a label keeps its size when it fits, else shrinks, else wraps, else is cut and told") {
    struct Case {
        const char* what;
        const char* text;
        TextFitRequest box;
        int size;
        std::vector<std::string> lines;
        // wrapped means breaks the text did not have itself, so "a\nb\nc" on three lines is not
        // wrapped. fits is false when a word had to be cut or the lines are too tall even at the
        // minimum size.
        bool shrunk, wrapped, fits;
    };
    // "Hello world" has 11 characters: 110 wide at size 20, 82.5 at 15 and 77 at 14, so a box 80
    // wide gives 14. Three lines in a height of 50 give 16, as 3 * 16 = 48. Wrapped into 45, the
    // five letters of "Hello" take 50 at 20, 47.5 at 19 and 45 at 18, and an exact fit counts. The
    // cut word gets 40 / 8 = 5 letters to a line at size 16.
    const Case cases[] = {
        {"fits", "Hello world", Box(110, 20, 20, 14), 20, {"Hello world"}, false, false, true},
        {"shrinks as little as holds it",
         "Hello world",
         Box(80, 30, 20, 14),
         14,
         {"Hello world"},
         true,
         false,
         true},
        {"too tall on its own lines",
         "a\nb\nc",
         Box(100, 50, 20, 10),
         16,
         {"a", "b", "c"},
         true,
         false,
         true},
        // Shrinking would need 14, below the minimum: wrap at the full size.
        {"wraps rather than shrink too far",
         "Hello world",
         Box(80, 50, 20, 16),
         20,
         {"Hello", "world"},
         false,
         true,
         true},
        // A word is wider than the box at 20 and 19: the largest size at which the wrap fits.
        {"wraps at the largest size that holds",
         "Hello world",
         Box(45, 50, 20, 10),
         18,
         {"Hello", "world"},
         true,
         true,
         true},
        {"keeps its own breaks when wrapping",
         "Hi there\nyou",
         Box(40, 80, 20, 14),
         16,
         {"Hi", "there", "you"},
         true,
         true,
         true},
        // Even at the minimum the word is too wide: cut between letters, and not a fit.
        {"cut",
         "Supercalifragilistic",
         Box(40, 100, 20, 16),
         16,
         {"Super", "calif", "ragil", "istic"},
         true,
         true,
         false},
        {"too tall even wrapped",
         "one two three",
         Box(40, 20, 20, 16),
         16,
         {"one", "two", "three"},
         true,
         true,
         false},
        // Letters of two bytes count as one each.
        {"counts letters, not bytes",
         "Привет мир",
         Box(100, 20, 20, 10),
         20,
         {"Привет мир"},
         false,
         false,
         true},
    };
    HalfWidth m;
    for (const Case& c : cases) {
        CAPTURE(std::string(c.what));
        const TextLayout l = FitText(c.text, c.box, m);
        CHECK(l.fontSize == c.size);
        CHECK(l.lines == c.lines);
        CHECK(l.shrunk == c.shrunk);
        CHECK(l.wrapped == c.wrapped);
        CHECK(l.fits == c.fits);
    }
}

TEST_CASE("a label fits its own box at the canvas scale, not the box of a pop-in scaling it") {
    uitest::UiFixture f(1280, 720); // the canvas at 2/3
    RectTransform* panel = uitest::UiFixture::Centred("panel", f.canvasRect(), {0, 0}, {800, 300});
    Text* t =
        uitest::UiFixture::Centred("label", panel, {0, 0}, {600, 90})->gameObject()->AddComponent<Text>();
    t->fontSize = 60;
    const float scale = f.canvas->scaleFactor();
    REQUIRE(scale == doctest::Approx(2.f / 3));
    TextFitRequest r = t->FitRequest(scale);
    // r was taken before this scaling and popped after it, so their equal widths show that the
    // parent's scale stays out of the request.
    panel->SetLocalScale({0.1f, 0.1f, 1});
    TextFitRequest popped = t->FitRequest(scale);
    // The label's own 600 x 90 at 2/3; the panel's 0.1 would have made it 40 x 6.
    CHECK(popped.width == doctest::Approx(400));
    CHECK(popped.height == doctest::Approx(60));
    CHECK(popped.fontSize == 40);
    CHECK(popped.minFontSize == 28); // 70 % of 60, at 2/3
    CHECK(r.width == popped.width);
    t->minFontSize = 50;
    // A minimum set on the label replaces the 70 % and is scaled as well: 50 * 2 / 3 = 33.3, which
    // becomes 33.
    CHECK(t->FitRequest(scale).minFontSize == 33);
}

TEST_CASE("a label shows its text in the player's language unless it carries data") {
    uitest::UiFixture f;
    Text* t = uitest::UiFixture::Centred("label", f.canvasRect(), {0, 0}, {600, 90})
                  ->gameObject()
                  ->AddComponent<Text>();
    t->text = "Play";
    // The catalogue arrives after the text was set, so the label has to look the translation up
    // when it is asked for its text.
    Localization::SetCatalogue("fr", Catalogue::Parse("msgid \"Play\"\nmsgstr \"Jouer\"\n", "fr.po"));
    CHECK(t->shownText() == "Jouer");
    CHECK(t->Fit(1).lines == std::vector<std::string>{"Jouer"});
    t->translate = false;
    CHECK(t->shownText() == "Play");
    // The catalogue was set through a static call and not on the fixture, so it is cleared here. A
    // failed CHECK lets the test go on, so this line is still reached.
    Localization::Reset();
}
