#pragma once
#include <string>

#include "engine/render/ColourSubstitution.h"

namespace game {

// The choices the cupcake offers and how each looks: which drawing of art/cupcake/ and which
// colours it takes (the drawings' colour keys are listed in art/cupcake/README.md). An index
// outside a table logs a warning and gives entry 0.
class CupcakeLooks {
  public:
    static constexpr int kCups = 6;
    static constexpr int kCakes = 6;
    static constexpr int kCreamLayers = 3; // per cake colour, bottom to top
    static constexpr int kDecorations = 9;

    // "cupcake/cup_stripes.svg" and so on, with the cup's colours.
    static std::string CupArt(int cup);
    static std::string CupThumb(int cup);
    static engine::ColourSubstitution CupColours(int cup);
    // The plain paper cup before any choice: the stripes in white.
    static engine::ColourSubstitution PlainCupColours();
    static engine::ColourSubstitution CakeColours(int cake);
    // The cream that cake colour `cake` pipes as its layer `layer`.
    static engine::ColourSubstitution CreamColours(int cake, int layer);
    static std::string DecorationArt(int decoration);
    static std::string DecorationThumb(int decoration);
    // The tray of each step: pink cups, sky cakes, mint cream, lilac decorations.
    static engine::ColourSubstitution TrayColours(int step);
    enum class Badge { Upcoming, Current, Done };
    static engine::ColourSubstitution BadgeColours(Badge look);
};

} // namespace game
