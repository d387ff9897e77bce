#include "game/makeover/MakeoverFaceBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/core/EyeScript.h"
#include "game/core/GameManager.h"
#include "game/makeover/MakeoverArt.h"
#include "game/makeover/MakeoverCanvas.h"
#include "game/makeover/MakeoverColours.h"
#include "game/makeover/MakeoverLayout.h"
#include "game/makeover/MakeoverScript.h"
#include "game/masking/MyMasking.h"
#include "game/menus/selection/GirlLooks.h"

namespace game {

using namespace engine;
using namespace makeover;

namespace {
// Back to front on the "Default" layer, as the art index stacks them.
enum Order {
    HairBack,
    Body,
    Outfit,
    FaceSkin,
    BlushPaint,
    ShadowDone,
    ShadowPaint,
    Eyes,
    Lashes,
    LashDone,
    LashPaint,
    LinerDone,
    LinerPaint,
    Blink,
    // While her eyes are shut the lid's make-up (the shadow and its canvases) is lifted here,
    // over the lid; the liner and the lashes stay under it, on the open eye's lash line.
    OnShutLid,
    BrowDone = OnShutLid + 8,
    BrowPaint,
    Lips,
    LipDone,
    LipPaint,
    HairFront,
};

constexpr int kShapes = 3;
// The drawings' boxes on the close-up, a little wider than what each one covers.
constexpr FaceBox kBlushBox{216, 632, 784, 748};
constexpr FaceBox kShadowBox{248, 440, 752, 566};
constexpr FaceBox kLipBox{430, 712, 570, 804};
constexpr FaceBox kLinerBox[kShapes] = {{254, 474, 746, 550}, {208, 468, 792, 560}, {178, 458, 822, 570}};
constexpr FaceBox kBrowBox[kShapes] = {{270, 404, 730, 476}, {264, 404, 736, 470}, {276, 382, 724, 484}};
constexpr FaceBox kLashBox[kShapes] = {{214, 434, 786, 566}, {204, 410, 796, 566}, {186, 416, 814, 570}};
// Brush radii in canvas pixels (1 pixel = 0.01 world unit), about the size of each tip.
constexpr int kBlushBrush = 34, kShadowBrush = 22, kLipBrush = 16, kLinerBrush = 14, kBrowBrush = 14,
              kLashBrush = 24;

Vector2 Size(FaceBox b) {
    return {float(b.Width()) / 100, float(b.Height()) / 100};
}
Vector3 Centre(FaceBox b) {
    return FaceLocal(float(b.x0 + b.x1) / 2, float(b.y0 + b.y1) / 2);
}
FaceBox Union(const FaceBox (&boxes)[kShapes]) {
    FaceBox u = boxes[0];
    for (const FaceBox& b : boxes) {
        u.x0 = std::min(u.x0, b.x0);
        u.y0 = std::min(u.y0, b.y0);
        u.x1 = std::max(u.x1, b.x1);
        u.y1 = std::max(u.y1, b.y1);
    }
    return u;
}

// A region that the tip must touch: an object at the head centre with a box collider over
// the region, so its canvases (its children) take their face-local places as they are.
GameObject* Region(const std::string& name, Transform* girl, FaceBox box) {
    GameObject* go = GameObject::Create(name, girl);
    Vector3 c = Centre(box);
    Box(go, Size(box), {c.x, c.y});
    return go;
}

GameObject* TipOf(const MakeoverScript::ObjectRef& tool) {
    return tool && tool->transform()->childCount() > 0 ? tool->transform()->GetChild(0)->gameObject()
                                                       : nullptr;
}

// The tips of an item's tools with `tag`, in tray order.
std::vector<GameObject*> Tips(const MakeoverScript& m, int item, const char* tag) {
    std::vector<GameObject*> out;
    if (item >= int(m.itemObjects.size()) || !m.itemObjects[std::size_t(item)]) return out;
    for (Transform* child : m.itemObjects[std::size_t(item)]->transform()->Children())
        if (child->gameObject()->CompareTag(tag)) out.push_back(TipOf(child->gameObject()));
    return out;
}

GameObject* TipAt(const std::vector<GameObject*>& tips, std::size_t i) {
    return i < tips.size() ? tips[i] : nullptr;
}

// A hint: the finished picture as a soft glowing ghost where the tool goes.
GameObject* Ghost(const std::string& name, const std::string& art, Transform* parent,
                  const ColourSubstitution& colours = {}) {
    SpriteRenderer* sr =
        Place(name, art, parent, {0, 0, 0}, SortingLayer::DefaultLayer, kHintOrder, 1, colours);
    Animate(sr->gameObject(), "Hint", Glow(0.2f, 0.9f), true);
    sr->gameObject()->SetActive(false);
    return sr->gameObject();
}

void GirlSprites(MakeoverScript& m) {
    for (int g = 0; g < GirlLooks::kCount; ++g) {
        ColourSubstitution c = GirlLooks::Colours(g);
        m.faceSprite.push_back(ArtSprite("girl/closeup/girl_face.svg", 1, c));
        m.dressSprite.push_back(ArtSprite("girl/closeup/girl_outfit.svg", 1, c));
        m.bodySprite.push_back(ArtSprite("girl/closeup/girl_body.svg", 1, c));
        m.DefaultLensSprite.push_back(ArtSprite("girl/closeup/girl_eyes.svg", 1, c));
    }
}

// A hair style: its back and front layers under one object, so showing it shows both.
// Named points of the face where each make-up goes (close-up pixels), for the driver scripts
// and the tests to aim the tools' tips at, whatever the screen's shape.
struct Spot {
    const char* name;
    float cx, cy;
};
constexpr Spot kSpots[] = {
    {"CheekL", 305, 690},
    {"CheekR", 695, 690},
    {"LidLOut", 285, 505},
    {"LidLIn", 470, 505},
    {"LidLTop", 375, 455},
    {"LidLLow", 375, 545},
    {"LidROut", 715, 505},
    {"LidRIn", 530, 505},
    {"LidRTop", 625, 455},
    {"LidRLow", 625, 545},
    {"EyeLOut", 225, 515},
    {"EyeLIn", 480, 520},
    {"EyeROut", 775, 515},
    {"EyeRIn", 520, 520},
    {"LashLTop", 330, 440},
    {"LashRTop", 670, 440},
    {"LashLLow", 330, 540},
    {"LashRLow", 670, 540},
    {"BrowLOut", 290, 445},
    {"BrowLIn", 460, 428},
    {"BrowROut", 710, 445},
    {"BrowRIn", 540, 428},
    {"BrowLTop", 370, 408},
    {"BrowRTop", 630, 408},
    {"LipL", 448, 757},
    {"LipR", 552, 757},
    {"LipTop", 500, 732},
    {"LipLow", 500, 788},
    // The top of her hair in the tallest styles: over each bun and over the crown.
    {"HairTopL", 215, kHairTopPixel},
    {"HairTop", 500, kHairTopPixel},
    {"HairTopR", 785, kHairTopPixel},
};

GameObject* Hair(const std::string& name, Transform* girl, const std::string& back, const std::string& front,
                 const ColourSubstitution& colours) {
    GameObject* go = GameObject::Create(name, girl);
    Place("Back", back, go->transform(), {0, 0, 0}, SortingLayer::Default, HairBack, 1, colours);
    Place("Front", front, go->transform(), {0, 0, 0}, SortingLayer::Default, HairFront, 1, colours);
    go->SetActive(false);
    return go;
}
} // namespace

void BuildMakeoverFace(MakeoverScript& m) {
    const int girlIndex = GameManager::girl_color;
    const ColourSubstitution colours = GirlLooks::Colours(girlIndex);
    GameObject* root = GameObject::Create("Girl");
    root->transform()->SetPosition(kHeadCentre);
    Transform* girl = root->transform();
    m.girl = root;
    GirlSprites(m);

    // Default hair, one per girl; the scene's set-up shows the chosen girl's.
    for (int g = 0; g < GirlLooks::kCount; ++g)
        m.defaultHairObject.push_back(Hair("DefaultHair" + std::to_string(g), girl,
                                           "girl/closeup/girl_hair_back.svg",
                                           "girl/closeup/girl_hair_front.svg", GirlLooks::Colours(g)));
    if (!m.defaultHairObject.empty()) m.defaultHairObject[0]->SetActive(true);
    for (int i = 0; i < kShapes; ++i) {
        const std::string n = std::to_string(i);
        m.hairObject.push_back(Hair("Hair" + n, girl, "makeover/hair_" + n + "_back.svg",
                                    "makeover/hair_" + n + "_front.svg", colours));
    }

    m.body =
        Place("Body", "girl/closeup/girl_body.svg", girl, {0, 0, 0}, SortingLayer::Default, Body, 1, colours)
            ->gameObject();
    m.dress = Place("Dress", "girl/closeup/girl_outfit.svg", girl, {0, 0, 0}, SortingLayer::Default, Outfit,
                    1, colours)
                  ->gameObject();
    m.face = Place("Face", "girl/closeup/girl_face.svg", girl, {0, 0, 0}, SortingLayer::Default, FaceSkin, 1,
                   colours)
                 ->gameObject();

    // Blush: one canvas per colour over both cheeks, all following the blush brush; only the
    // chosen colour's canvas is enabled.
    GameObject* blushTip = TipOf(m.blushBrush);
    GameObject* blush = GameObject::Create("Blush", girl);
    m.blushObject = blush;
    for (int i = 0; i < MakeoverColours::kBlush; ++i) {
        GameObject* c =
            PaintCanvas("BlushCanvas" + std::to_string(i), blush->transform(), "makeover/mk_blush.svg",
                        MakeoverColours::Blush(i), kBlushBox, kBlushBrush, blushTip, BlushPaint, true);
        if (i != m.faceSelected) c->GetComponent<ImageMasking::MyMasking>()->SetEnabled(false);
        m.blushPallet.push_back(c);
        m.blushSprite.push_back(ArtSprite("makeover/mk_blush.svg", 1, MakeoverColours::Blush(i)));
    }

    // Eye shadow: the finished shade, and one canvas per colour.
    m.eyeMakeImage = Place("EyeMakeImage", "makeover/mk_eyeshadow.svg", girl, {0, 0, 0},
                           SortingLayer::Default, ShadowDone);
    m.eyeMakeImage->sprite = nullptr;
    GameObject* shadow = Region("EyeMakeObject", girl, kShadowBox);
    m.eyeMakeObject = shadow;
    GameObject* makeTip = TipOf(m.makeBrush);
    std::vector<Ref<Renderer>> onLid = {m.eyeMakeImage.Get()};
    for (int i = 0; i < MakeoverColours::kShadow; ++i) {
        GameObject* c =
            PaintCanvas("ShadowCanvas" + std::to_string(i), shadow->transform(), "makeover/mk_eyeshadow.svg",
                        MakeoverColours::Shadow(i), kShadowBox, kShadowBrush, makeTip, ShadowPaint);
        onLid.push_back(c->GetComponent<MeshRenderer>());
        m.eyeShadeSprite.push_back(ArtSprite("makeover/mk_eyeshadow.svg", 1, MakeoverColours::Shadow(i)));
    }

    // Eyes: one drawing holds both, so leftEye and rightEye are the same display.
    GameObject* eyes =
        Place("Eyes", "girl/closeup/girl_eyes.svg", girl, {0, 0, 0}, SortingLayer::Default, Eyes, 1, colours)
            ->gameObject();
    m.leftEye = eyes;
    m.rightEye = eyes;
    for (int i = 0; i < MakeoverColours::kLenses; ++i)
        m.eyeLensSprite.push_back(ArtSprite("makeover/mk_lens.svg", 1, MakeoverColours::Lens(girlIndex, i)));
    Place("Lashes", "girl/closeup/girl_lashes.svg", girl, {0, 0, 0}, SortingLayer::Default, Lashes, 1,
          colours);

    // Mascara.
    m.eyelashImage =
        Place("EyelashImage", "makeover/mk_lash_0.svg", girl, {0, 0, 0}, SortingLayer::Default, LashDone);
    m.eyelashImage->sprite = nullptr;
    GameObject* lashes = Region("EyelashObject", girl, Union(kLashBox));
    m.eyelashObject = lashes;
    std::vector<GameObject*> mascara = Tips(m, 5, "mascara");
    for (int i = 0; i < kShapes; ++i) {
        const std::string art = "makeover/mk_lash_" + std::to_string(i) + ".svg";
        PaintCanvas("LashCanvas" + std::to_string(i), lashes->transform(), art, {}, kLashBox[i], kLashBrush,
                    TipAt(mascara, 0), LashPaint);
        m.eyeLashSprite.push_back(ArtSprite(art));
    }

    SpriteRenderer* lid = Place("Blink", "girl/closeup/girl_blink.svg", girl, {0, 0, 0},
                                SortingLayer::Default, Blink, 1, colours);
    EyeScript* blink = lid->gameObject()->AddComponent<EyeScript>();
    blink->IsSpriteBased = true;
    blink->minDelay = 2.5f;
    blink->maxDelay = 5;
    blink->drawnOnLid = onLid;

    // Eye line: the blush brush draws it (its tip is what the liner canvases follow).
    m.eyelineImage =
        Place("EyelineImage", "makeover/mk_liner_0.svg", girl, {0, 0, 0}, SortingLayer::Default, LinerDone);
    m.eyelineImage->sprite = nullptr;
    GameObject* liner = Region("EyeLineObject", girl, Union(kLinerBox));
    m.eyeLineObject = liner;
    for (int i = 0; i < kShapes; ++i) {
        const std::string art = "makeover/mk_liner_" + std::to_string(i) + ".svg";
        PaintCanvas("LinerCanvas" + std::to_string(i), liner->transform(), art, {}, kLinerBox[i], kLinerBrush,
                    blushTip, LinerPaint);
        m.eyeLineSprite.push_back(ArtSprite(art));
    }

    // Brows: the plain shape shows in eyeBrowImage (the girl's own brows until a shape is
    // chosen), the coloured one is revealed over it; one canvas per colour for each shape.
    m.eyeBrowImage = Place("EyeBrowImage", "girl/closeup/girl_brows.svg", girl, {0, 0, 0},
                           SortingLayer::Default, BrowDone, 1, colours);
    std::vector<GameObject*> spoolies = Tips(m, 4, "spoolieItem");
    std::vector<MakeoverScript::SpriteList*> browColours = {&m.eyeBrowColor1Sprite, &m.eyeBrowColor2Sprite,
                                                            &m.eyeBrowColor3Sprite, &m.eyeBrowColor4Sprite,
                                                            &m.eyeBrowColor5Sprite};
    for (int s = 0; s < kShapes; ++s) {
        const std::string n = std::to_string(s);
        const std::string fill = "makeover/mk_brow_fill_" + n + ".svg";
        GameObject* shape = Region("EyeBrowObject" + n, girl, kBrowBox[s]);
        for (int c = 0; c < MakeoverColours::kBrowFill; ++c) {
            PaintCanvas("BrowCanvas" + n + "_" + std::to_string(c), shape->transform(), fill,
                        MakeoverColours::BrowFill(c), kBrowBox[s], kBrowBrush,
                        TipAt(spoolies, std::size_t(c)), BrowPaint);
            browColours[std::size_t(s)]->push_back(ArtSprite(fill, 1, MakeoverColours::BrowFill(c)));
        }
        m.eyeBrowSprite.push_back(ArtSprite("makeover/mk_brow_" + n + ".svg", 1, colours));
        shape->SetActive(s == 0);
        m.eyeBrowObject.push_back(shape);
    }

    // Lips: the finished lipstick over her own lips, one canvas per lipstick.
    Place("Lips", "girl/closeup/girl_lips.svg", girl, {0, 0, 0}, SortingLayer::Default, Lips, 1, colours);
    SpriteRenderer* lip =
        Place("Lip", "makeover/mk_lips.svg", girl, {0, 0, 0}, SortingLayer::Default, LipDone);
    lip->sprite = nullptr;
    m.lip = lip->gameObject();
    GameObject* lipArea = Region("LipObject", girl, kLipBox);
    m.lipObjects.push_back(lipArea);
    std::vector<GameObject*> lipsticks = Tips(m, 3, "lipstickItem");
    for (int i = 0; i < MakeoverColours::kLips; ++i) {
        PaintCanvas("LipCanvas" + std::to_string(i), lipArea->transform(), "makeover/mk_lips.svg",
                    MakeoverColours::Lips(i), kLipBox, kLipBrush, TipAt(lipsticks, std::size_t(i)), LipPaint);
        m.lipColor1Sprite.push_back(ArtSprite("makeover/mk_lips.svg", 1, MakeoverColours::Lips(i)));
    }

    // Every picture the play puts on her face later, on renderers that never show: the renderer
    // prepares the drawings of every renderer when the scene loads, so no choice waits for one.
    GameObject* samples = GameObject::Create("LaterPictures", girl);
    std::vector<const MakeoverScript::SpriteList*> later = {&m.eyeLineSprite,  &m.eyeLashSprite,
                                                            &m.eyeShadeSprite, &m.eyeBrowSprite,
                                                            &m.eyeLensSprite,  &m.lipColor1Sprite};
    for (const auto* list : browColours)
        later.push_back(list);
    int sample = 0;
    for (const MakeoverScript::SpriteList* list : later)
        for (const SpritePtr& sprite : *list) {
            SpriteRenderer* sr =
                GameObject::Create("Picture" + std::to_string(sample++), samples->transform())
                    ->AddComponent<SpriteRenderer>();
            sr->sprite = sprite;
            sr->sortingOrder = HairFront;
        }
    samples->SetActive(false);

    GameObject* spots = GameObject::Create("FaceSpots", girl);
    for (const Spot& spot : kSpots)
        GameObject::Create(spot.name, spots->transform())
            ->transform()
            ->SetLocalPosition(FaceLocal(spot.cx, spot.cy));

    // Hints over the face.
    m.blushFaceIndicator = Ghost("BlushFaceIndicator", "makeover/mk_blush.svg", girl);
    m.brushFaceIndicator = Ghost("BrushFaceIndicator", "makeover/mk_eyeshadow.svg", girl);
    m.eyeLineIndicator = Ghost("EyeLineIndicator", "makeover/mk_liner_2.svg", girl);
    m.eyeLashIndicator = Ghost("EyeLashIndicator", "makeover/mk_lash_1.svg", girl);
    m.lipIndicator = Ghost("LipIndicator", "makeover/mk_lips.svg", girl);
    GameObject* brow = Ghost("EyeBrowIndicator", "makeover/mk_brow_fill_1.svg", girl);
    // It takes the picked tool's drawing, so it stands where that tool goes: its tip on the
    // left brow, at the tools' scale.
    brow->transform()->SetLocalPosition({-1.3f, 0.65f - 1.44f * kSpoolieScale, 0});
    brow->transform()->SetLocalScale({kSpoolieScale, kSpoolieScale, 1});
    m.eyeBrowIndicator = brow;
}

} // namespace game
