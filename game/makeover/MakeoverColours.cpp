/*
 * Turns a make-up choice into the colour swaps for a drawing. A table's first row holds the key
 * colours, and Row pairs them with the chosen row; Lens goes through the girl's own look instead.
 */
#include "game/makeover/MakeoverColours.h"

#include <array>
#include <vector>

#include "game/menus/selection/GirlLooks.h"

namespace game::makeover {

using engine::ColourSubstitution;

namespace {
using Table = std::vector<std::vector<const char*>>;

const Table kBlushTable{
    {"#fa7f9d", "#ffc1cf"}, {"#ff9a78", "#ffcdb8"}, {"#e8668a", "#f7b0c4"}, {"#c85a9e", "#eaa8d0"}};
const Table kShadowTable{{"#b27fe0", "#8d59c7", "#e2c8f8"},
                         {"#7fb8ee", "#4f8bd0", "#cfe6fb"},
                         {"#6fcfae", "#3aa584", "#c8f0e2"},
                         {"#f2c25a", "#d49a2e", "#fbe6b0"},
                         {"#f08cae", "#cf5e88", "#fbd0de"}};
const Table kBrowFillTable{{"#6b3a2a"}, {"#b07a32"}, {"#2a1c20"}, {"#8e3a22"}, {"#c04a82"}};
// The girl's lip tables 0 rose, 1 coral, 2 berry and 4 cherry.
const Table kLipsTable{{"#f07290", "#cf4f70", "#ffb6c6"},
                       {"#ff7f6e", "#d9584a", "#ffb8ad"},
                       {"#c4467e", "#962c5c", "#ea8fb6"},
                       {"#e8404f", "#b82436", "#ff8e98"}};

// Row 0 and rows outside the table give no swaps. Row 2 of kLipsTable, for example, turns #f07290
// into #c4467e. Each row needs at least as many colours as row 0, whose length drives the loop.
ColourSubstitution Row(const Table& table, int row) {
    ColourSubstitution out;
    if (row <= 0 || row >= int(table.size())) return out;
    for (std::size_t i = 0; i < table[0].size(); ++i)
        out.Add(table[0][i], table[std::size_t(row)][i]);
    return out;
}
} // namespace

ColourSubstitution MakeoverColours::Blush(int row) {
    return Row(kBlushTable, row);
}
ColourSubstitution MakeoverColours::Shadow(int row) {
    return Row(kShadowTable, row);
}
ColourSubstitution MakeoverColours::BrowFill(int row) {
    return Row(kBrowFillTable, row);
}
ColourSubstitution MakeoverColours::Lips(int row) {
    return Row(kLipsTable, row);
}

// Only the eyes of her look are replaced, so her other choices stay; lens 0 to 4 pick eye tables 1
// to 5.
ColourSubstitution MakeoverColours::Lens(int girl, int lens) {
    GirlLooks::Rows look = GirlLooks::Look(girl);
    look.eyes = lens + 1;
    return GirlLooks::Colours(look);
}

} // namespace game::makeover
