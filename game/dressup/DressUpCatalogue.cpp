/*
 * Lists what the girl can be dressed in and turns row numbers into colours. Build puts the
 * categories together once, and Catalogue hands out that one list. Many items share a drawing and
 * differ only in their colour row: the colour functions pair a drawing's key colours with those of
 * the chosen row. The scene builder uses the same functions for the girl and the room, so a look
 * has the same colours there as in the list.
 */
#include "game/dressup/DressUpCatalogue.h"

#include <array>

#include "game/menus/selection/GirlLooks.h"

namespace game::dressup {

using engine::ColourSubstitution;
using engine::Rect;

namespace {
// Tints for blush and eye shadow over the lips keys: rose (keys), coral, berry, peach, lilac.
constexpr std::array<std::array<const char*, 3>, 5> kLips{{
    {"#f07290", "#cf4f70", "#ffb6c6"},
    {"#ff7f6e", "#d9584a", "#ffb8ad"},
    {"#c4467e", "#962c5c", "#ea8fb6"},
    {"#e89a86", "#c27563", "#f7c5b8"},
    {"#b590f0", "#8c66d6", "#e0d0ff"},
}};
// wall, stripe, floor, floor line, window sky: the keys of bg_dressup.svg come first.
constexpr std::array<std::array<const char*, 5>, 8> kRooms{{
    {"#ffe1ee", "#ffd3e6", "#e9c9ef", "#d7b0e0", "#cfeeff"}, // default: blossom
    {"#dff7ef", "#c9efe2", "#bfe3f2", "#9fcbe0", "#fff1bd"}, // mint
    {"#e1f1ff", "#cfe6fb", "#f6dcc4", "#e0bf9f", "#ffd1e1"}, // sky
    {"#fff4cf", "#ffeab0", "#ffd0cc", "#f0aaa4", "#cfeeff"}, // sunny
    {"#ede3ff", "#e0d2fb", "#ffe1ee", "#efc0d6", "#d5f6ec"}, // lilac
    {"#ffe4dc", "#ffd2c6", "#d5f6ec", "#a9dcc9", "#ece1ff"}, // peach
    {"#4b3f78", "#433670", "#2f2752", "#241d40", "#1e2a5c"}, // starry night
    {"#fff7ee", "#f6e9da", "#c9bdd6", "#ad9fbd", "#dcf1ff"}, // cream
}};

const char* kGirl = "girl/";
const char* kOwn = "dressup/";

std::string Girl(const char* file) {
    return std::string(kGirl) + file;
}
std::string Own(const char* file) {
    return std::string(kOwn) + file;
}

// Thumbnail areas as x, y, width and height in the drawing's pixels, y down. The gown's starts at
// 380 like the dress's but is 560 high, so it ends at 940 and not at 780. kRoom is the entire room
// picture, which has a canvas of its own.
const Rect kWholeDress{130, 380, 340, 400};
const Rect kGown{130, 380, 340, 560};
const Rect kTop{190, 390, 220, 230};
const Rect kSkirt{170, 540, 260, 210};
const Rect kHead{120, 30, 360, 360};
const Rect kShoes{232, 912, 136, 68};
const Rect kBag{366, 628, 128, 136};
const Rect kHat{96, 0, 408, 170};
const Rect kCrown{212, 8, 176, 96};
const Rect kEyes{198, 218, 204, 90};
const Rect kBrows{198, 190, 204, 50};
const Rect kCheeks{180, 276, 240, 72};
const Rect kRoom{0, 0, 1920, 1080};

// Makes an item from a single drawing. Hair needs a back and a front, so it is written out as an
// Item instead.
Item Garment(const std::string& art, ColourSubstitution colours, Rect thumb, bool locked = false) {
    return Item{art, "", std::move(colours), thumb, locked, ""};
}

// Positions in this list matter: the builder stores focus points by category and garments by item
// in this order. After the title come the camera size, where a smaller one is closer (2.6 for the
// eyes, 7.5 for a room), and the point on her canvas to look at.
std::vector<Category> Build() {
    using engine::Vector2;
    std::vector<Category> list;
    // The last argument, true, locks an item. Three have it: the last gown here, the last bun and
    // the crown.
    list.push_back({Kind::Dress,
                    "Dresses",
                    6.2f,
                    {300, 640},
                    {Garment(Girl("girl_outfit.svg"), DressRow(1), kWholeDress),
                     Garment(Girl("girl_outfit.svg"), DressRow(2), kWholeDress),
                     Garment(Girl("girl_outfit.svg"), DressRow(3), kWholeDress),
                     Garment(Own("dress_gown.svg"), DressRow(0), kGown),
                     Garment(Own("dress_gown.svg"), DressRow(3), kGown),
                     Garment(Own("dress_gown.svg"), DressRow(4), kGown, true)}});
    list.push_back({Kind::Shirt,
                    "Tops",
                    3.6f,
                    {300, 520},
                    {Garment(Own("top_blouse.svg"), DressRow(3), kTop),
                     Garment(Own("top_blouse.svg"), DressRow(1), kTop),
                     Garment(Own("top_blouse.svg"), DressRow(4), kTop)}});
    list.push_back({Kind::Skirt,
                    "Skirts",
                    3.8f,
                    {300, 700},
                    {Garment(Own("skirt_tutu.svg"), DressRow(2), kSkirt),
                     Garment(Own("skirt_tutu.svg"), DressRow(0), kSkirt),
                     Garment(Own("skirt_tutu.svg"), DressRow(1), kSkirt)}});
    // Looks for both files in this scene's own folder, so the first two hairs, which reuse the
    // girl's drawings, cannot go through it.
    auto hair = [](const char* front, const char* back, int row, bool locked = false) {
        return Item{Own(front), Own(back), HairRow(row), kHead, locked, ""};
    };
    list.push_back(
        {Kind::Hair,
         "Hair",
         3.8f,
         {300, 300},
         {Item{Girl("girl_hair_front.svg"), Girl("girl_hair_back.svg"), HairRow(1), kHead, false, ""},
          Item{Girl("girl_hair_front.svg"), Girl("girl_hair_back.svg"), HairRow(4), kHead, false, ""},
          hair("hair_bun_front.svg", "hair_bun_back.svg", 2),
          hair("hair_bun_front.svg", "hair_bun_back.svg", 5, true)}});
    list.push_back({Kind::Shoes,
                    "Shoes",
                    3.0f,
                    {300, 880},
                    {Garment(Girl("girl_shoes.svg"), DressRow(1), kShoes),
                     Garment(Girl("girl_shoes.svg"), DressRow(2), kShoes),
                     Garment(Girl("girl_shoes.svg"), DressRow(3), kShoes),
                     Garment(Girl("girl_shoes.svg"), DressRow(4), kShoes)}});
    list.push_back({Kind::Purse,
                    "Bags",
                    3.6f,
                    {390, 730},
                    {Garment(Own("bag_handbag.svg"), DressRow(0), kBag),
                     Garment(Own("bag_handbag.svg"), DressRow(2), kBag),
                     Garment(Own("bag_handbag.svg"), DressRow(3), kBag)}});
    // The crown takes no colour row and keeps the colours it was drawn in.
    list.push_back(
        {Kind::Hat,
         "Hats",
         3.8f,
         {300, 190},
         {Garment(Own("hat_sun.svg"), DressRow(3), kHat), Garment(Own("hat_sun.svg"), DressRow(2), kHat),
          Garment(Own("crown.svg"), {}, kCrown, true)}});
    std::vector<Item> eyes;
    // Row 0 comes last, so item and row numbers differ: item 0 has row 1 and item 5 has row 0. The
    // brows below follow the same order with the hair rows.
    for (int row : {1, 2, 3, 4, 5, 0})
        eyes.push_back(Garment(Girl("girl_eyes.svg"), EyeRow(row), kEyes));
    list.push_back({Kind::Eye, "Eyes", 2.6f, {300, 300}, eyes});
    std::vector<Item> rooms;
    // Seven looks, one fewer than the rows of kRooms, as its first row is the default room and is
    // not offered.
    for (int i = 0; i < 7; ++i)
        rooms.push_back(Garment(Own("bg_dressup.svg"), BackgroundLook(i), kRoom));
    list.push_back({Kind::Background, "Rooms", 7.5f, {300, 500}, rooms});
    std::vector<Item> blush, shade, brows;
    for (int row = 0; row < 5; ++row) {
        // On their own, blush and shadow are loose dabs of colour: their buttons show them on a face.
        blush.push_back(Garment(Own("blush.svg"), LipRow(row), kCheeks));
        // back() is the item pushed just before, so its thumbnail has to be set before the next
        // push.
        blush.back().thumbArt = Own("thumb_blush.svg");
        shade.push_back(Garment(Own("eyeshade.svg"), LipRow(row), kEyes));
        shade.back().thumbArt = Own("thumb_eyeshade.svg");
    }
    for (int row : {1, 2, 3, 4, 5, 0})
        brows.push_back(Garment(Girl("girl_brows.svg"), HairRow(row), kBrows));
    list.push_back({Kind::Blush, "Blush", 2.6f, {300, 310}, blush});
    list.push_back({Kind::EyeShade, "Eye shadow", 2.6f, {300, 300}, shade});
    list.push_back({Kind::EyeBrow, "Brows", 2.6f, {300, 290}, brows});
    return list;
}
} // namespace

// Built at the first call and kept until the program ends, so callers can hold references to its
// categories and items.
const std::vector<Category>& Catalogue() {
    static const std::vector<Category> list = Build();
    return list;
}

ColourSubstitution GirlColours(int girl) {
    return GirlLooks::Colours(girl);
}
// Takes just the skin row from this girl. The other rows keep the values a new Rows starts with,
// so her hair, eyes and dress do not come along.
ColourSubstitution SkinColours(int girl) {
    GirlLooks::Rows skin;
    skin.skin = GirlLooks::Look(girl).skin;
    return GirlLooks::Colours(skin);
}
// The four places are skin, hair, eyes and dress. This function and the next two set one place
// each and leave the others at row 0.
ColourSubstitution DressRow(int row) {
    return GirlLooks::Colours(GirlLooks::Rows{0, 0, 0, row});
}
ColourSubstitution HairRow(int row) {
    return GirlLooks::Colours(GirlLooks::Rows{0, row, 0, 0});
}
ColourSubstitution EyeRow(int row) {
    return GirlLooks::Colours(GirlLooks::Rows{0, 0, row, 0});
}

// Row 0 is the keys themselves, so there is nothing to replace, and a row outside the table gives
// the same empty result. Row 2 turns #f07290 into #c4467e, and likewise the other two keys.
ColourSubstitution LipRow(int row) {
    ColourSubstitution out;
    if (row <= 0 || row >= int(kLips.size())) return out;
    for (std::size_t i = 0; i < kLips[0].size(); ++i)
        out.Add(kLips[0][i], kLips[std::size_t(row)][i]);
    return out;
}

ColourSubstitution BackgroundLook(int index) {
    ColourSubstitution out;
    // Look numbers are one behind the table, whose row 0 is the default. Look 0 is row 1, mint,
    // and look 6 is row 7, cream. Look 7 would be row 8, past the end, and gives no substitution.
    const std::size_t row = std::size_t(index + 1);
    // The sign is tested on `index` because the converted row cannot be negative: -1 would arrive
    // as row 0, and -2 as a huge number.
    if (index < 0 || row >= kRooms.size()) return out;
    for (std::size_t i = 0; i < kRooms[0].size(); ++i)
        out.Add(kRooms[0][i], kRooms[row][i]);
    return out;
}

} // namespace game::dressup
