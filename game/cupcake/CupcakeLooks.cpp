/*
 * Turns the numbers of cups, cakes, creams, decorations, trays and badges into art paths and
 * colour substitutions. Each lookup passes its index through Checked and then reads a constant
 * table; the colour lookups hand the row to Swap, which pairs it with the key colours of that kind
 * of drawing.
 */
#include "game/cupcake/CupcakeLooks.h"

#include <array>

#include "engine/core/Log.h"

namespace game {

using engine::ColourSubstitution;

namespace {
// main, deep, light: the keys first, then the palette tones they become.
using Tones = std::array<const char*, 3>;
// Keys and tones are paired by position, so the main, deep, light order must be the same in both.
constexpr Tones kCupKeys{"#f58cb5", "#dc5f93", "#ffcfe2"};
constexpr Tones kCakeKeys{"#f2cf94", "#d9a866", "#fbe6bf"};
constexpr Tones kCreamKeys{"#ffc4da", "#f08fb3", "#ffe7f0"};
constexpr Tones kTrayKeys{"#fa92bc", "#e3669a", "#ffd6e6"};

// These palettes are shared: kMint colours a cup, a tray and the finished badge, so changing a
// tone here changes all three.
constexpr Tones kPink{"#ff8fb8", "#e9578f", "#ffd1e1"};
constexpr Tones kMint{"#7ddcc1", "#35b08f", "#d5f6ec"};
constexpr Tones kLilac{"#b48cf2", "#8458d8", "#ece1ff"};
constexpr Tones kSky{"#8dd2ff", "#4a9de0", "#dcf1ff"};
constexpr Tones kSun{"#ffd35a", "#f3a833", "#fff1bd"};
constexpr Tones kCoral{"#ff7a7a", "#e04f5f", "#ffd0cc"};
constexpr Tones kGrey{"#c9bdd6", "#9a8aab", "#ece6f2"};

// The pattern is part of both the cup's file name and its thumbnail's, so a new pattern needs two
// drawings.
struct CupLook {
    const char* pattern;
    Tones tones;
};
// Cups 0 and 3 share the stripes drawing and differ only in tones. Keep as many rows as kCups: a
// std::array accepts fewer without complaint and leaves null pointers, from which no string can be
// built.
constexpr std::array<CupLook, CupcakeLooks::kCups> kCupTable{{
    {"stripes", kPink},
    {"dots", kMint},
    {"hearts", kLilac},
    {"stripes", kSky},
    {"dots", kSun},
    {"hearts", kCoral},
}};

// vanilla, chocolate, strawberry, matcha, blueberry, lemon
constexpr std::array<Tones, CupcakeLooks::kCakes> kCakeTable{{
    {"#f6d28f", "#dcaa62", "#fde9c0"},
    {"#a86a48", "#7c4a30", "#c99274"},
    {"#f7a1b5", "#dd7490", "#fdd0db"},
    {"#a9d98a", "#7bb55f", "#d4f0c0"},
    {"#b6a0ea", "#8a72cc", "#ddd2fa"},
    {"#ffe27a", "#f0c040", "#fff3bd"},
}};

constexpr Tones kVanillaCream{"#fffaf3", "#eadbd0", "#ffffff"};
constexpr Tones kPinkCream{"#ffb3cf", "#ef84ad", "#ffdbe8"};
constexpr Tones kChocoCream{"#9c6446", "#744530", "#c08a6a"};
constexpr Tones kMintCream{"#a8ecd8", "#6fcfb2", "#d8f8ee"};
constexpr Tones kLilacCream{"#cdb3f7", "#a283e0", "#ebe0ff"};
constexpr Tones kLemonCream{"#ffe58c", "#f3c14e", "#fff4c8"};
constexpr Tones kSkyCream{"#b3e0ff", "#7cc0ef", "#def2ff"};
constexpr Tones kPeachCream{"#ffc7a8", "#f59d78", "#ffe4d4"};
// Each cake colour pipes its own three creams, bottom layer first.
constexpr std::array<std::array<Tones, CupcakeLooks::kCreamLayers>, CupcakeLooks::kCakes> kCreamTable{{
    {kPinkCream, kVanillaCream, kPinkCream},
    {kVanillaCream, kChocoCream, kVanillaCream},
    {kVanillaCream, kPinkCream, kLilacCream},
    {kMintCream, kVanillaCream, kMintCream},
    {kLilacCream, kSkyCream, kLilacCream},
    {kLemonCream, kPeachCream, kVanillaCream},
}};

// The position is the decoration's number and the word is part of its file names: 4 gives
// cupcake/deco_candle.svg and cupcake/thumb_candle.svg. A missing word would be a null pointer
// here too.
constexpr std::array<const char*, CupcakeLooks::kDecorations> kDecorationTable{
    "cherry", "sprinkles", "hearts", "stars", "candle", "strawberry", "flower", "wafers", "macaron"};

constexpr std::array<Tones, 4> kTrays{kPink, kSky, kMint, kLilac};

// A bad index costs a warning and the look of entry 0, not a crash. With four trays, step 4 logs
// and returns 0, the pink one. The result is never negative, so the callers' casts to size_t
// cannot wrap.
int Checked(int index, int count, const char* what) {
    if (index >= 0 && index < count) return index;
    engine::Log::Warning(std::string("CupcakeLooks: no ") + what + " " + std::to_string(index) + "; using " +
                         what + " 0");
    return 0;
}

ColourSubstitution Swap(const Tones& keys, const Tones& to) {
    ColourSubstitution s;
    // A tone equal to its key needs no substitution and is left out. The std::string makes this a
    // comparison of text, not of pointers.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (std::string(keys[i]) != to[i]) s.Add(keys[i], to[i]);
    return s;
}
} // namespace

std::string CupcakeLooks::CupArt(int cup) {
    return std::string("cupcake/cup_") + kCupTable[std::size_t(Checked(cup, kCups, "cup"))].pattern + ".svg";
}

std::string CupcakeLooks::CupThumb(int cup) {
    return std::string("cupcake/thumb_cup_") + kCupTable[std::size_t(Checked(cup, kCups, "cup"))].pattern +
           ".svg";
}

// Cup 1 turns #f58cb5 into #7ddcc1, #dc5f93 into #35b08f and #ffcfe2 into #d5f6ec.
ColourSubstitution CupcakeLooks::CupColours(int cup) {
    return Swap(kCupKeys, kCupTable[std::size_t(Checked(cup, kCups, "cup"))].tones);
}

ColourSubstitution CupcakeLooks::PlainCupColours() {
    return Swap(kCupKeys, {"#ffffff", "#c9bdd6", "#fff7ee"});
}

ColourSubstitution CupcakeLooks::CakeColours(int cake) {
    return Swap(kCakeKeys, kCakeTable[std::size_t(Checked(cake, kCakes, "cake colour"))]);
}

ColourSubstitution CupcakeLooks::CreamColours(int cake, int layer) {
    // Cake and layer are checked separately, so a bad layer still keeps the cake's own row: cake 3
    // with layer -1 gives mint, the bottom cream of that row.
    const auto& set = kCreamTable[std::size_t(Checked(cake, kCakes, "cake colour"))];
    return Swap(kCreamKeys, set[std::size_t(Checked(layer, kCreamLayers, "cream layer"))]);
}

std::string CupcakeLooks::DecorationArt(int decoration) {
    return std::string("cupcake/deco_") +
           kDecorationTable[std::size_t(Checked(decoration, kDecorations, "decoration"))] + ".svg";
}

std::string CupcakeLooks::DecorationThumb(int decoration) {
    return std::string("cupcake/thumb_") +
           kDecorationTable[std::size_t(Checked(decoration, kDecorations, "decoration"))] + ".svg";
}

ColourSubstitution CupcakeLooks::TrayColours(int step) {
    return Swap(kTrayKeys, kTrays[std::size_t(Checked(step, int(kTrays.size()), "tray"))]);
}

ColourSubstitution CupcakeLooks::BadgeColours(Badge look) {
    switch (look) {
    case Badge::Current:
        return Swap(kTrayKeys, kSun);
    case Badge::Done:
        return Swap(kTrayKeys, kMint);
    case Badge::Upcoming:
        // Upcoming shares the grey return below, which also catches a value outside the enum, so
        // every path returns a substitution.
        break;
    }
    return Swap(kTrayKeys, kGrey);
}

} // namespace game
