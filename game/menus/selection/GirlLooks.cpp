#include "game/menus/selection/GirlLooks.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {
// Each row lists the key colours first (row 0 of every table is the drawing itself).
using Row5 = std::array<const char*, 5>;
using Row3 = std::array<const char*, 3>;
using Row7 = std::array<const char*, 7>;

// base, shade, light, blush, line
constexpr std::array<Row5, 5> kSkin{{
    {"#ffdcc7", "#f2b79a", "#fff1e7", "#ff9eae", "#c47f68"},
    {"#f6c7a1", "#dfa079", "#fde0c8", "#f58d92", "#a9684d"},
    {"#d09467", "#b0744b", "#e6b48c", "#e27c78", "#7d4c33"},
    {"#94603f", "#74462c", "#b07c58", "#c8606a", "#4e2b1b"},
    {"#fde6dc", "#f0c1b3", "#fff6f1", "#ffa3b8", "#c98c86"},
}};
// base, shade, light, line, brow
constexpr std::array<Row5, 6> kHair{{
    {"#a65d3c", "#7d4029", "#d08a62", "#55281a", "#7a4431"},
    {"#f4c860", "#d99c38", "#ffe6a0", "#9a6a1e", "#b07a32"},
    {"#3e2b30", "#2a1c20", "#6d5059", "#170e10", "#2a1c20"},
    {"#d9643e", "#ac452b", "#f39c70", "#6e2514", "#8e3a22"},
    {"#ff92c2", "#e4649e", "#ffc7df", "#a8386c", "#c04a82"},
    {"#b79cf2", "#8f6ed6", "#dccdff", "#5a3f9a", "#6f52b8"},
}};
// iris base, dark, light
constexpr std::array<Row3, 6> kEyes{{
    {"#5aa7e6", "#2e6db5", "#a8d8ff"},
    {"#5cc28a", "#2d8a58", "#b0ecc8"},
    {"#9a6a45", "#5e3b22", "#d2a67e"},
    {"#a07ae8", "#6a43bf", "#d6c4ff"},
    {"#b99a4a", "#7a6226", "#e3cf8c"},
    {"#8fa3b8", "#5a6b80", "#cbd7e3"},
}};
// main, shade, light, trim, trim shade, shoe main, shoe shade
constexpr std::array<Row7, 5> kDress{{
    {"#f783b4", "#d95b92", "#ffc2dc", "#fff0a6", "#f0c95e", "#e7609a", "#b8416f"},
    {"#74d9bf", "#3fb396", "#c4f3e6", "#ffffff", "#d9e4ef", "#4cc3a5", "#2e8f78"},
    {"#b590f0", "#8c66d6", "#e0d0ff", "#fff0a6", "#f0c95e", "#9a72e0", "#6a47b5"},
    {"#7cc8f7", "#4a9bd8", "#cdeaff", "#ffffff", "#d3e2f2", "#5aa9e6", "#3a78b8"},
    {"#ffd25e", "#f0a83a", "#fff0b8", "#ff9fc4", "#e9719f", "#ff9a4d", "#d9712e"},
}};

constexpr std::array<GirlLooks::Rows, GirlLooks::kCount> kGirls{{
    {0, 0, 0, 0}, // peach, chestnut, sky-blue eyes, petal dress
    {1, 1, 1, 1}, // honey, golden, green, mint
    {2, 2, 2, 2}, // caramel, raven, brown, lilac
    {3, 4, 4, 4}, // cocoa, candy pink, hazel, sunny
    {4, 3, 3, 3}, // porcelain, auburn, violet, sky
}};

template <class Table> void AddRow(engine::ColourSubstitution& out, const Table& table, int row) {
    if (row <= 0 || row >= int(table.size())) return; // row 0 is the drawing as it stands
    for (std::size_t i = 0; i < table[0].size(); ++i)
        out.Add(table[0][i], table[std::size_t(row)][i]);
}
} // namespace

GirlLooks::Rows GirlLooks::Look(int girl) {
    if (girl < 0 || girl >= kCount) {
        engine::Log::Warning("GirlLooks: no girl " + std::to_string(girl) + "; showing girl 0");
        return kGirls[0];
    }
    return kGirls[std::size_t(girl)];
}

engine::ColourSubstitution GirlLooks::Colours(int girl) {
    return Colours(Look(girl));
}

engine::ColourSubstitution GirlLooks::Colours(const Rows& look) {
    engine::ColourSubstitution out;
    AddRow(out, kSkin, look.skin);
    AddRow(out, kHair, look.hair);
    AddRow(out, kEyes, look.eyes);
    AddRow(out, kDress, look.dress);
    return out;
}

} // namespace game
