/*
 * Builds the girl's close-up as a stack of sprites under one root and stores the parts the spa
 * works on in the fields of SpaScript. Small tables give each target's art, centre and collider
 * size; loops turn their rows into objects, using FaceLocal to go from canvas pixels to positions
 * under the root. Matching lists are filled in the same loop, so one index means the same spot in
 * both. Parts that appear later start either fully transparent or inactive, and the girl's colours
 * are read once, at build time.
 */
#include "game/spa/SpaFaceBuilder.h"

#include <string>

#include "engine/animation/AnimationClips.h"
#include "engine/render/SpriteMask.h"
#include "game/core/EyeScript.h"
#include "game/core/GameManager.h"
#include "game/menus/selection/GirlLooks.h"
#include "game/spa/FollowActive.h"
#include "game/spa/SpaArt.h"
#include "game/spa/SpaLayout.h"
#include "game/spa/SpaScript.h"

namespace game {

using namespace engine;
using namespace spa;

namespace {
// One thing on the face to work on. The centre is in pixels with y down, the collider in world
// units: the first pimple at (282, 748) lands at (-2.18, -2.48) from the head centre.
struct Target {
    const char* art;
    float cx, cy; // centre on the close-up canvas
    float w, h;   // collider, world units
};

// The first row also places the remover's arrow, 125 pixels higher: y 748 becomes 623, which is
// 1.25 world units above the pimple.
constexpr Target kPimples[] = {{"spa/pimple_0.svg", 282, 748, 0.8f, 0.8f},
                               {"spa/pimple_1.svg", 726, 742, 0.7f, 0.7f},
                               {"spa/pimple_2.svg", 588, 832, 0.55f, 0.55f},
                               {"spa/pimple_3.svg", 416, 826, 0.6f, 0.6f}};
// The grip points of the stray hairs; the first two grow from her right brow (screen left).
constexpr Target kHairs[] = {{"spa/hair_left_0.svg", 385, 376, 0.5f, 0.8f},
                             {"spa/hair_left_1.svg", 471, 396, 0.5f, 0.8f},
                             {"spa/hair_right_0.svg", 561, 386, 0.5f, 0.8f},
                             {"spa/hair_right_1.svg", 664, 378, 0.5f, 0.8f}};
// A row's index also picks its foam drawing, foam_0 for the first row and so on, so a new row
// needs a foam file with the next number.
constexpr Target kDirt[] = {{"spa/dirt_0.svg", 548, 362, 1.4f, 0.8f},
                            {"spa/dirt_1.svg", 305, 765, 1.9f, 1.3f},
                            {"spa/dirt_2.svg", 700, 760, 1.8f, 1.2f},
                            {"spa/dirt_3.svg", 505, 838, 1.5f, 0.6f},
                            {"spa/dirt_4.svg", 410, 365, 0.8f, 0.7f}};
constexpr Target kCucumberAreas[] = {{"spa/cucumber_area_left.svg", 370, 562, 1.6f, 1.4f},
                                     {"spa/cucumber_area_right.svg", 630, 562, 1.6f, 1.4f}};

constexpr float kPimpleScale = 0.6f; // the scale the pimple rule gives every pimple

// Back to front on the "Default" layer.
enum Order {
    // The position in this list is the sorting order, from 0 here to 19 for CucumberAreas. A new
    // layer goes in where it should be drawn, and the ones after it move up by themselves.
    HairBack,
    Body,
    Outfit,
    Robe,
    FaceSkin,
    Blackheads,
    DarkCircles,
    Dirt,
    Foam,
    Pimples,
    Eyes,
    Lashes,
    Blink,
    Cream,
    Brows,
    StrayHairs,
    Lips,
    HairFront,
    Headband,
    CucumberAreas,
};

// The girl's own drawings share the close-up canvas, so they line up with no offset: the root's
// origin is canvas point (500, 500).
SpriteRenderer* Layer(const std::string& name, const std::string& file, Transform* girl, int order,
                      const ColourSubstitution& colours) {
    return Place(name, "girl/closeup/" + file, girl, {0, 0, 0}, SortingLayer::Default, order, 1, colours);
}

// A drop hint: hidden until a tool is picked, then pulsing (or bouncing) where the tool goes.
GameObject* Hint(const std::string& name, const std::string& art, Transform* parent, Vector3 local,
                 float scale, AnimationClip motion) {
    SpriteRenderer* sr = Place(name, art, parent, local, SortingLayer::DefaultLayer, kHintOrder);
    sr->transform()->SetLocalScale({scale, scale, 1});
    Animate(sr->gameObject(), "Hint", std::move(motion), true);
    sr->gameObject()->SetActive(false);
    return sr->gameObject();
}

AnimationClip SmallGlow() {
    return Glow(0.35f, 0.8f);
}
AnimationClip FaceGlow() {
    return Glow(0.45f, 1.0f);
}
} // namespace

// The order of the steps matters in places: the ring links need the pimples and their indicator to
// exist, and the face hints need the face skin as their parent.
void BuildSpaFace(SpaScript& spa) {
    const int girlIndex = GameManager::girl_color;
    const ColourSubstitution colours = GirlLooks::Colours(girlIndex);
    GameObject* girlRoot = GameObject::Create("Girl");
    girlRoot->transform()->SetPosition(kHeadCentre);
    Transform* girl = girlRoot->transform();

    Layer("HairBack", "girl_hair_back.svg", girl, HairBack, colours);
    Layer("Body", "girl_body.svg", girl, Body, colours);
    Layer("Outfit", "girl_outfit.svg", girl, Outfit, colours);
    Place("Robe", "spa/spa_robe.svg", girl, {0, 0, 0}, SortingLayer::Default, Robe, 1, colours);

    SpriteRenderer* faceSkin = Layer("Face", "girl_face.svg", girl, FaceSkin, colours);
    spa.face = faceSkin->gameObject();
    // The touch area is a child of its own, so the tag belongs to the collider and not to the face
    // drawing. Its centre is 10 pixels below the canvas centre, 0.1 world units down.
    GameObject* faceCollider =
        ColliderChild("FaceCollider", faceSkin->transform(), FaceLocal(500, 510), {6.5f, 7});
    faceCollider->tag = "faceCollider";
    // Both lists get one sprite per look in the same order, so a look's number finds its matching
    // face and eyelid.
    for (int g = 0; g < GirlLooks::kCount; ++g) {
        ColourSubstitution c = GirlLooks::Colours(g);
        spa.face_sprite.push_back(ArtSprite("girl/closeup/girl_face.svg", 1, c));
        spa.blink_sprite.push_back(ArtSprite("girl/closeup/girl_blink.svg", 1, c));
    }

    spa.blackHead = Place("BlackHeads", "spa/blackheads.svg", girl, FaceLocal(500, 644),
                          SortingLayer::Default, Blackheads)
                        ->gameObject();
    // Index 0 is the circle on the left of the screen and index 1 the one on the right.
    spa.darkCircle.push_back(Place("DarkCircle0", "spa/dark_circle_left.svg", girl, FaceLocal(370, 652),
                                   SortingLayer::Default, DarkCircles)
                                 ->gameObject());
    spa.darkCircle.push_back(Place("DarkCircle1", "spa/dark_circle_right.svg", girl, FaceLocal(630, 652),
                                   SortingLayer::Default, DarkCircles)
                                 ->gameObject());

    // Dirt and foam are added in pairs at the same point, so soapFoam[i] always belongs to
    // dirt[i].
    for (int i = 0; i < int(std::size(kDirt)); ++i) {
        const Target& t = kDirt[i];
        const std::string n = std::to_string(i);
        SpriteRenderer* patch =
            Place("Dirt" + n, t.art, girl, FaceLocal(t.cx, t.cy), SortingLayer::Default, Dirt);
        patch->gameObject()->tag = "dirt";
        Box(patch->gameObject(), {t.w, t.h}, {0, 0}, 1, true);
        spa.dirt.push_back(patch->gameObject());
        SpriteRenderer* foam = Place("Foam" + n, "spa/foam_" + n + ".svg", girl, FaceLocal(t.cx, t.cy),
                                     SortingLayer::Default, Foam);
        // The foam starts transparent rather than inactive, so raising its alpha is enough to show
        // it.
        foam->color.a = 0;
        spa.soapFoam.push_back(foam->gameObject());
    }

    for (int i = 0; i < int(std::size(kPimples)); ++i) {
        const Target& t = kPimples[i];
        SpriteRenderer* pimple = Place("Pimple" + std::to_string(i), t.art, girl, FaceLocal(t.cx, t.cy),
                                       SortingLayer::Default, Pimples, kPimpleScale);
        Box(pimple->gameObject(), {t.w, t.h}, {0, 0}, kPimpleScale);
        // The highlight while the remover is held: a little hop that never touches scale or
        // colour, which the pimple rule sets itself.
        Animate(pimple->gameObject(), "Highlight", AnimationClips::Bob(0.12f, 0.5f));
        spa.pimples.push_back(pimple->gameObject());
    }
    // Only the first pick shows the arrow: the pimple rule switches its drawing off for good. The
    // rings ride on the pimples, so a pimple that shrinks away takes its ring with it; they show
    // whenever the indicator does.
    spa.pimpleRemoverIndicator =
        Hint("PimpleRemoverIndicator", "spa/indicator_arrow.svg", girl,
             FaceLocal(kPimples[0].cx, kPimples[0].cy - 125), 0.8f, AnimationClips::Bob(0.25f, 0.7f));
    // One object holds a link for every ring. The rings themselves start inactive, so they could
    // not run the check that shows them. A link whose ring is gone simply does nothing.
    GameObject* ringLinks = GameObject::Create("PimpleRingLinks");
    for (const SpaScript::ObjectRef& pimple : spa.pimples) {
        // The ring inherits the pimple's scale, so that is divided out: 0.8 / 0.6 is about 1.33,
        // and 1.33 times 0.6 gives 0.8 on the face.
        GameObject* ring = Hint(pimple->name + "Ring", "spa/indicator_ring_s.svg", pimple->transform(),
                                {0, 0, 0}, 0.8f / kPimpleScale, SmallGlow());
        FollowActive* link = ringLinks->AddComponent<FollowActive>();
        link->source = spa.pimpleRemoverIndicator;
        link->target = ring;
    }

    Layer("Eyes", "girl_eyes.svg", girl, Eyes, colours);
    Layer("Lashes", "girl_lashes.svg", girl, Lashes, colours);
    SpriteRenderer* lid = Layer("Blink", "girl_blink.svg", girl, Blink, colours);
    // The lid is drawn over the eyes and lashes, and the blinking script sits on this same object.
    spa.blink = lid->gameObject();
    EyeScript* eyes = lid->gameObject()->AddComponent<EyeScript>();
    eyes->IsSpriteBased = true;
    eyes->minDelay = 2.5f;
    eyes->maxDelay = 5;

    SpriteRenderer* cream =
        Place("FaceCream", "spa/cream_face_pink.svg", girl, {0, 0, 0}, SortingLayer::Default, Cream);
    // Transparent until applied. By its sorting order the cream covers skin, dirt, pimples and
    // eyes but stays under the brows and lips.
    cream->color.a = 0;
    spa.faceCream = cream->gameObject();
    spa.faceCreamSprite = {ArtSprite("spa/cream_face_mint.svg"), ArtSprite("spa/cream_face_pink.svg"),
                           ArtSprite("spa/cream_face_sun.svg")};
    // Each cream the brush may bring, on a renderer that never shows: the renderer prepares
    // the drawings of every renderer when the scene loads, so the first stroke costs nothing.
    for (std::size_t i = 0; i < spa.faceCreamSprite.size(); ++i) {
        // The pink drawing only gets the renderer made; the next line swaps in the cream this
        // sample stands for.
        SpriteRenderer* sample = Place("CreamSample" + std::to_string(i), "spa/cream_face_pink.svg", girl,
                                       {0, 0, 0}, SortingLayer::Default, Cream);
        sample->sprite = spa.faceCreamSprite[i];
        sample->gameObject()->SetActive(false);
    }

    Layer("Brows", "girl_brows.svg", girl, Brows, colours);
    // Stray hairs sort above the brows, so without this mask their roots would be drawn on top of
    // them. The hairs show only outside the mask, which makes them seem to grow from under the
    // brow.
    GameObject* mask = GameObject::Create("BrowMask", girl);
    mask->transform()->SetLocalPosition(FaceLocal(500, 430));
    mask->AddComponent<SpriteMask>()->sprite = ArtSprite("spa/brow_mask.svg");
    for (int i = 0; i < int(std::size(kHairs)); ++i) {
        const Target& t = kHairs[i];
        SpriteRenderer* hair = Place("Hair" + std::to_string(i), t.art, girl, FaceLocal(t.cx, t.cy),
                                     SortingLayer::Default, StrayHairs, 1, colours);
        hair->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
        // The tag depends on the order of kHairs: rows 0 and 1 lie left of the canvas centre at x
        // 500, rows 2 and 3 right of it.
        hair->gameObject()->tag = i < 2 ? "leftHair" : "rightHair";
        Box(hair->gameObject(), {t.w, t.h});
        spa.hairArea.push_back(hair->gameObject());
        // Same index as the hair in hairArea. Unlike the pimple rings, these hang on the girl's
        // root, so they stay at the grip point when the hair moves or goes.
        spa.eyeHairIndicator.push_back(Hint("EyeHairIndicator" + std::to_string(i),
                                            "spa/indicator_ring_s.svg", girl, FaceLocal(t.cx, t.cy), 0.6f,
                                            SmallGlow()));
    }

    Layer("Lips", "girl_lips.svg", girl, Lips, colours);
    Layer("HairFront", "girl_hair_front.svg", girl, HairFront, colours);
    Place("Headband", "spa/spa_headband.svg", girl, {0, 0, 0}, SortingLayer::Default, Headband);

    for (int i = 0; i < int(std::size(kCucumberAreas)); ++i) {
        const Target& t = kCucumberAreas[i];
        SpriteRenderer* area = Place("CucumberArea" + std::to_string(i), t.art, girl, FaceLocal(t.cx, t.cy),
                                     SortingLayer::Default, CucumberAreas);
        // The area starts transparent but stays active, with its collider in place.
        area->color.a = 0;
        Box(area->gameObject(), {t.w, t.h});
        Animate(area->gameObject(), "Glow", Glow(0.35f, 0.9f));
        spa.cucumberArea.push_back(area->gameObject());
    }

    // The hints over the face for the soap, the shower, the brush and the strip.
    Transform* skin = faceSkin->transform();
    // This hint and the next two hang on the face skin, so they are hidden if the face is switched
    // off. The skin sits at the root's origin, so FaceLocal still gives the right place.
    spa.soapIndicator =
        Hint("SoapIndicator", "spa/indicator_face.svg", skin, FaceLocal(500, 510), 1, FaceGlow());
    spa.showerIndicator =
        Hint("ShowerIndicator", "spa/indicator_face.svg", skin, FaceLocal(500, 510), 1, FaceGlow());
    spa.brushIndicator =
        Hint("BrushIndicator", "spa/indicator_face.svg", skin, FaceLocal(500, 510), 1, FaceGlow());
    // Marks where the strip lands: (500, 652) is 1.52 below the head centre, which puts it at
    // (0.15, -0.39) in the world.
    spa.perfumeIndicator =
        Hint("PerfumeIndicator", "spa/indicator_ring_m.svg", girl, FaceLocal(500, 652), 0.7f, SmallGlow());
}

} // namespace game
