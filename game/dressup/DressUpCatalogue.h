#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ColourSubstitution.h"

namespace game::dressup {

// What the dress-up offers, category by category, in the order of the category list.
enum class Kind { Dress, Shirt, Skirt, Hair, Shoes, Purse, Hat, Eye, Background, Blush, EyeShade, EyeBrow };

// One choice: its drawing(s) on the girl's canvas (or the background), colours, and the part
// of the drawing its thumbnail shows (canvas pixels, y down).
struct Item {
    std::string art;
    std::string backArt; // hair only: the layer behind the body
    engine::ColourSubstitution colours;
    engine::Rect thumb;
    bool locked = false;
    // A button drawing of its own (make-up shown on a face, with her skin), used whole instead
    // of a cut of `art`.
    std::string thumbArt;
};

struct Category {
    Kind kind;
    std::string label;
    // Close view: the camera's size and the girl-canvas point it looks at.
    float orthoSize;
    engine::Vector2 focus;
    std::vector<Item> items;
};

const std::vector<Category>& Catalogue();
// The girl's own colours (skin, hair, eyes, dress) from her row of the selection screen.
engine::ColourSubstitution GirlColours(int girl);
// Only her skin colours, for drawings that carry other keys of their own.
engine::ColourSubstitution SkinColours(int girl);
// Colour rows of the style guide's tables used for item variants.
engine::ColourSubstitution DressRow(int row);
engine::ColourSubstitution HairRow(int row);
engine::ColourSubstitution EyeRow(int row);
engine::ColourSubstitution LipRow(int row);
// The seven backgrounds and the one shown before a choice.
engine::ColourSubstitution BackgroundLook(int index); // -1: the default look

} // namespace game::dressup
