/*
 * Builds the makeover's trays, their tools, pans and hint rings, and the particle bursts, and
 * hands them to the MakeoverScript. Each item function makes one tray, fills it and appends it to
 * itemObjects, so the order of the calls in BuildMakeoverTools fixes the item numbers. Tags, child
 * order and loop indices set here are what the script later uses to match a tool to its rule and a
 * pan to its colour. Trays, rings and the blush brush start inactive.
 */
#include "game/makeover/MakeoverToolsBuilder.h"

#include <string>

#include "engine/animation/AnimationClips.h"
#include "game/core/MyButton.h"
#include "game/makeover/MakeoverArt.h"
#include "game/makeover/MakeoverColours.h"
#include "game/makeover/MakeoverLayout.h"
#include "game/makeover/MakeoverScript.h"

namespace game {

using namespace engine;
using namespace makeover;

namespace {
// A tool standing upright: picked by its whole drawing, painting with its tip (child 0).
GameObject* Tool(const std::string& name, const std::string& tag, const std::string& art, Transform* parent,
                 Vector3 local, float scale, Vector2 artSize, float tipY,
                 const ColourSubstitution& colours = {}) {
    SpriteRenderer* sr = Place(name, art, parent, local, SortingLayer::DefaultLayer, kToolOrder, 1, colours);
    GameObject* tool = sr->gameObject();
    tool->transform()->SetLocalScale({scale, scale, 1});
    // RuleOf compares this tag, not the name: the object named makeBrush gets its rule through the
    // tag eyeMakeBrush.
    tool->tag = tag;
    // Boxes are in the tool's own units; a finger may miss a thin handle, so the box is wider.
    Box(tool, {std::max(artSize.x, 1.1f), artSize.y});
    // The tip has to stay the first child, because RunRule fetches child 0. Its offset and size
    // are in the tool's units and shrink or grow with the scale set above.
    ColliderChild("Tip", tool->transform(), {0, tipY, 0}, {0.45f, 0.45f});
    Animate(tool, "Idle", AnimationClips::Wiggle(5, 1.6f));
    return tool;
}

// The scale goes on the body alone, not on the root. Whatever is parented to the tray keeps its
// own size and position, so a caller with a scaled tray must scale its offsets itself.
GameObject* Tray(const std::string& name, const std::string& art, Vector3 at, float scale = 1) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(at);
    SpriteRenderer* sr =
        Place(name + "Body", art, root->transform(), {0, 0, 0}, SortingLayer::DefaultLayer, kTrayOrder);
    sr->transform()->SetLocalScale({scale, scale, 1});
    root->SetActive(false);
    return root;
}

GameObject* Ring(const std::string& name, Transform* parent, Vector3 local, float scale) {
    SpriteRenderer* sr =
        Place(name, "spa/indicator_ring_s.svg", parent, local, SortingLayer::DefaultLayer, kHintOrder);
    sr->transform()->SetLocalScale({scale, scale, 1});
    Animate(sr->gameObject(), "Hint", Glow(0.35f, 0.8f), true);
    sr->gameObject()->SetActive(false);
    return sr->gameObject();
}

void BlushItem(MakeoverScript& m) {
    GameObject* tray = Tray("BlushTray", "makeover/tray_blush.svg", kBlushTray);
    for (int i = 0; i < MakeoverColours::kBlush; ++i) {
        // Offsets in the drawing are divided by 100 to get tray units: pan 0 sits at x = -1.9 and
        // pan 1 at -0.63.
        SpriteRenderer* pan = Place("BlushPan" + std::to_string(i), "makeover/pan_blush.svg",
                                    tray->transform(), {(-190 + 127 * float(i)) / 100, 1.0f, 0},
                                    SortingLayer::DefaultLayer, kTrayOrder + 1, 1, MakeoverColours::Blush(i));
        Box(pan->gameObject(), {1.1f, 1.1f});
        MyButton* button = pan->gameObject()->AddComponent<MyButton>();
        button->targetObject = m.gameObject();
        // The button finds its handler by this text, so renaming paintButtonPressed means changing
        // it here too. The parameter i is used there as an index into blushPallet.
        button->methodName = "paintButtonPressed";
        button->parameterInt = i;
    }
    m.itemObjects.push_back(tray);
    // The brush has no tray as parent, so it can be placed and shown apart from the blush pans;
    // the script also uses it for the eye line.
    GameObject* brush = Tool("blushBrush", "blushBrush", "makeover/tool_blush_brush.svg", nullptr,
                             kBlushBrushAway, kBlushBrushScale, {1.2f, 4.4f}, 1.8f);
    brush->SetActive(false);
    m.blushBrush = brush;
}

void ShadowItem(MakeoverScript& m) {
    GameObject* tray = Tray("EyeShadowTray", "makeover/tray_eyeshadow.svg", {0, kTrayHiddenY, 0});
    for (int i = 0; i < MakeoverColours::kShadow; ++i) {
        const Vector3 at{(-270 + 135 * float(i)) / 100, 1.0f, 0};
        SpriteRenderer* pan =
            Place("EyeShadowPan" + std::to_string(i), "makeover/pan_eyeshadow.svg", tray->transform(), at,
                  SortingLayer::DefaultLayer, kTrayOrder + 1, 1, MakeoverColours::Shadow(i));
        Box(pan->gameObject(), {1.0f, 1.0f});
        // The position in makePallet becomes the shade number in EyeMakeRule, so pans must be
        // added in colour order. Each ring shares its pan's position.
        m.makePallet.push_back(pan->gameObject());
        m.brushIndicator.push_back(Ring("PanIndicator" + std::to_string(i), tray->transform(), at, 0.75f));
    }
    m.makeBrush = Tool("makeBrush", "eyeMakeBrush", "makeover/tool_eyeshadow_brush.svg", tray->transform(),
                       {4.2f, 0.2f + kTallToolFoot * kToolScale, 0}, kToolScale, {0.8f, 4.4f}, 1.86f);
    m.itemObjects.push_back(tray);
}

void LipstickItem(MakeoverScript& m) {
    // Lipsticks are spaced 1.45 apart, from x = -2.35 for number 0 to -0.9 for number 1. They
    // share one tag, so the script tells them apart by their place in objectsToDrag.
    GameObject* tray = Tray("LipstickTray", "makeover/tray_lipstick.svg", {0, kTrayHiddenY, 0});
    for (int i = 0; i < MakeoverColours::kLips; ++i)
        Tool("Lipstick" + std::to_string(i), "lipstickItem", "makeover/tool_lipstick.svg", tray->transform(),
             {(85 + 145 * float(i) - 320) / 100, 1.0f + kLipstickFoot * kLipstickScale, 0}, kLipstickScale,
             {1.2f, 3.0f}, 1.16f, MakeoverColours::Lips(i));
    m.itemObjects.push_back(tray);
}

void BrowItem(MakeoverScript& m) {
    GameObject* tray = Tray("BrowTray", "makeover/tray_colors.svg", {0, kTrayHiddenY, 0}, kColourTrayScale);
    for (int i = 0; i < MakeoverColours::kBrowFill; ++i) {
        // The tray's scale is applied by hand because Tray enlarges just the body. Number 0 lies
        // at -2.85 times the scale, and number 2 at 0.
        const float x = (95 + 142.5f * float(i) - 380) / 100 * kColourTrayScale;
        const float slotY = (200 - 105) / 100.f * kColourTrayScale;
        Tool("Spoolie" + std::to_string(i), "spoolieItem", "makeover/tool_spoolie.svg", tray->transform(),
             {x, slotY + 0.35f + kTallToolFoot * kSpoolieScale, 0}, kSpoolieScale, {0.8f, 4.4f}, 1.44f);
        // Each spoolie stands in the pot of the colour it brushes in.
        SpriteRenderer* pot =
            Place("BrowPot" + std::to_string(i), "makeover/swatch_brow.svg", tray->transform(), {x, slotY, 0},
                  SortingLayer::DefaultLayer, kToolOrder + 2, 1, MakeoverColours::BrowFill(i));
        pot->transform()->SetLocalScale({0.8f * kColourTrayScale, 0.8f * kColourTrayScale, 1});
    }
    m.itemObjects.push_back(tray);
    m.extraItems.push_back({"spoolieItem", kBrowTrayY, false});
}

void LashItem(MakeoverScript& m) {
    GameObject* tray = Tray("LashTray", "makeover/tray_mascara.svg", {0, kTrayHiddenY, 0});
    Tool("Mascara", "mascara", "makeover/tool_mascara.svg", tray->transform(),
         {0, 1.0f + kTallToolFoot * kToolScale, 0}, kToolScale, {0.8f, 4.4f}, 1.52f);
    m.itemObjects.push_back(tray);
    m.extraItems.push_back({"mascara", kLashTrayY, false});
}

// Makes a one-shot effect: the steady emission rate is 0, and a single burst at time 0 releases
// all particles. It does not start by itself, so the script has to play it.
ParticleSystem* Burst(const std::string& name, const std::string& art, int count, ValueRange speed,
                      ValueRange size, float lifetime) {
    GameObject* go = GameObject::Create(name);
    ParticleSystem* ps = go->AddComponent<ParticleSystem>();
    ps->sprite = ArtSprite(art);
    ps->sortingLayer = SortingLayer::Foreground;
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = lifetime;
    ps->emissionRate = 0;
    ps->bursts = {{0, count}};
    ps->startSpeed = speed;
    ps->startSize = size;
    // Particles fade out at different times: a lifetime of 0.9 gives each between 0.54 and 0.9
    // seconds, so none outlasts the duration.
    ps->startLifetime = {lifetime * 0.6f, lifetime};
    ps->startRotation = {0, 360};
    ps->angularVelocity = {-180, 180};
    ps->gravity = {0, -2};
    ps->endSizeMultiplier = 1;
    return ps;
}
} // namespace

void BuildMakeoverTools(MakeoverScript& m) {
    // Items 0 to 3 are the makeover's own trays and panels; 2 (lenses) and 6 (hair) are UI panels
    // that the interface builder puts in their places.
    BlushItem(m);
    ShadowItem(m);
    // This empty entry holds number 2. Without it the lipstick tray would move from 3 to 2, and
    // the brow and lash trays would shift down as well.
    m.itemObjects.push_back({}); // the lens panel
    LipstickItem(m);
    BrowItem(m);
    LashItem(m);

    m.completePS = Burst("CompletePS", "decor/sparkle.svg", 16, {1.5f, 4}, {0.3f, 0.6f}, 0.9f);
    m.taskCompletePS = Burst("TaskCompletePS", "decor/sparkle.svg", 24, {2.5f, 6}, {0.35f, 0.7f}, 1.1f);
    m.endPS = Burst("EndPS", "decor/heart.svg", 40, {5, 9}, {0.4f, 0.8f}, 2.2f);
    m.taskCompletePS->transform()->SetPosition({0, 1, 0});
}

} // namespace game
