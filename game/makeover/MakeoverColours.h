#pragma once
#include "engine/render/ColourSubstitution.h"

namespace game::makeover {

// The make-up colour tables of the art index: row i of each table as the swaps from its key
// colours (row 0 is the drawing as it stands). A row outside a table gives row 0.
struct MakeoverColours {
    static constexpr int kBlush = 4;
    static constexpr int kShadow = 5;
    static constexpr int kBrowFill = 5;
    static constexpr int kLips = 4;
    static constexpr int kLenses = 5; // the girl's eye tables 1 to 5

    static engine::ColourSubstitution Blush(int row);
    static engine::ColourSubstitution Shadow(int row);
    static engine::ColourSubstitution BrowFill(int row);
    static engine::ColourSubstitution Lips(int row);
    // Girl `girl` wearing lens `lens`: her own colours with the eye table lens + 1.
    static engine::ColourSubstitution Lens(int girl, int lens);
};

} // namespace game::makeover
