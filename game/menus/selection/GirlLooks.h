#pragma once
#include "engine/render/ColourSubstitution.h"

namespace game {

// The girls of the selection screen, by `girl_color`: each has her own skin colour, and hair,
// eyes and dress are picked so no two look alike from across the stage. Scenes that show
// the chosen girl draw her from the same table.
class GirlLooks {
  public:
    // Rows of the style guide's colour tables that make up one girl.
    struct Rows {
        int skin = 0;
        int hair = 0;
        int eyes = 0;
        int dress = 0;
    };
    static constexpr int kCount = 5;

    // An index outside the table logs a warning and gives girl 0.
    static Rows Look(int girl);
    // The substitution for every layer of the girl drawings (full body and close-up).
    static engine::ColourSubstitution Colours(int girl);
    static engine::ColourSubstitution Colours(const Rows& look);
};

} // namespace game
