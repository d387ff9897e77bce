/*
 * Paints a girl from three stacked sprites under one parent and dresses her by swapping colours
 * instead of loading other art. The look picks one row from each of three tables, and the pairs
 * from row 0 to that row gather in a single substitution. All three layers are drawn with that
 * same substitution, in consecutive sorting orders, and the blink layer also gets the script that
 * moves the eyes.
 */
#include "game/menus/mainmenu/MenuGirl.h"

#include <array>

#include "engine/core/Checked.h"
#include "engine/render/ColourSubstitution.h"
#include "game/core/EyeScript.h"
#include "game/core/SceneKit.h"

namespace game {

using namespace engine;

namespace {
// Rows of the style guide's tables; row 0 holds the keys the drawings are made with.
using Row5 = std::array<const char*, 5>;
using Row7 = std::array<const char*, 7>;
const std::array<Row5, 5> kSkin = {{
    {"#ffdcc7", "#f2b79a", "#fff1e7", "#ff9eae", "#c47f68"},
    {"#f6c7a1", "#dfa079", "#fde0c8", "#f58d92", "#a9684d"},
    {"#d09467", "#b0744b", "#e6b48c", "#e27c78", "#7d4c33"},
    {"#94603f", "#74462c", "#b07c58", "#c8606a", "#4e2b1b"},
    {"#fde6dc", "#f0c1b3", "#fff6f1", "#ffa3b8", "#c98c86"},
}};
const std::array<Row5, 4> kHair = {{
    {"#a65d3c", "#7d4029", "#d08a62", "#55281a", "#7a4431"},
    {"#f4c860", "#d99c38", "#ffe6a0", "#9a6a1e", "#b07a32"},
    {"#3e2b30", "#2a1c20", "#6d5059", "#170e10", "#2a1c20"},
    {"#d9643e", "#ac452b", "#f39c70", "#6e2514", "#8e3a22"},
}};
const std::array<Row7, 3> kDress = {{
    {"#f783b4", "#d95b92", "#ffc2dc", "#fff0a6", "#f0c95e", "#e7609a", "#b8416f"},
    {"#74d9bf", "#3fb396", "#c4f3e6", "#ffffff", "#d9e4ef", "#4cc3a5", "#2e8f78"},
    {"#b590f0", "#8c66d6", "#e0d0ff", "#fff0a6", "#f0c95e", "#9a72e0", "#6a47b5"},
}};

// Maps column i of row 0 to column i of the chosen row, so a column must mean the same in every
// row of a table. Skin 1, for example, turns #ffdcc7 into #f6c7a1. Row 0 equals its own keys and
// so adds nothing.
template <std::size_t N, std::size_t M>
void AddRow(ColourSubstitution& c, const std::array<std::array<const char*, N>, M>& table, int row,
            const char* what) {
    const auto& to = At(table, row, what);
    // The std::string makes != compare the text; two bare char pointers would compare addresses.
    for (std::size_t i = 0; i < N; ++i)
        if (std::string(table[0][i]) != to[i]) c.Add(table[0][i], to[i]);
}

// The girl's layers under the blink, the blink, the layers over it (the stacks of art/girl/,
// so a gliding girl paints three pictures, not eleven).
const char* const kLayers[] = {"stack_under_lids", "girl_blink", "stack_over_lids"};
} // namespace

// Uses three sorting orders in a row: a baseOrder of 10 takes 10, 11 and 12, so whatever should
// lie wholly in front of her starts at 13.
GameObject* BuildMenuGirl(const std::string& name, const GirlLook& look, Vector3 position, float scale,
                          int baseOrder) {
    ColourSubstitution colours;
    AddRow(colours, kSkin, look.skin, "skin colours");
    AddRow(colours, kHair, look.hair, "hair colours");
    AddRow(colours, kDress, look.dress, "dress colours");

    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(position);
    root->transform()->SetLocalScale({scale, scale, 1});
    int order = baseOrder;
    for (const char* layer : kLayers) {
        SpriteRenderer* sr =
            kit::Sprite(name + "_" + layer, std::string("girl/") + layer + ".svg", root->transform(),
                        {0, 0, 0}, SortingLayer::Default, order++, colours);
        if (std::string(layer) == "girl_blink") {
            EyeScript* eyes = sr->gameObject()->AddComponent<EyeScript>();
            // These layers are sprite renderers, not canvas images, and the eye script has to be
            // told which kind it drives.
            eyes->IsSpriteBased = true;
            eyes->minDelay = 2.5f;
            eyes->maxDelay = 5.f;
        }
    }
    return root;
}

} // namespace game
