/*
 * Builds the tools of the spa as scene objects and hands them to the script through the fields of
 * `spa`. Each builder function places a root object, hangs on it the drawings, touch boxes and
 * motion it needs, and stores the result. BuildSpaTools runs the builders in turn and then adds
 * the bursts. The builders share no state apart from `spa`, and nothing is played here: particles
 * are built silent, and hints and the countdown plate start inactive.
 */
#include "game/spa/SpaToolsBuilder.h"

#include <string>

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/PlaySoundScript.h"
#include "game/core/SceneKit.h"
#include "game/spa/SpaArt.h"
#include "game/spa/SpaLayout.h"
#include "game/spa/SpaScript.h"

namespace game {

using namespace engine;
using namespace spa;

namespace {
constexpr float kSliceScale = 0.6f; // the scale the slice removal gives every slice
// Parts are ordered relative to this, from the shower's water at 8 up to the brush tip at 13, so
// changing it shifts a tool and its parts together. The pot hints and the strip's countdown plate
// (30) have orders of their own and would not follow.
constexpr int kToolOrder = 10;

// There is no parent, so `at` is a place in the scene and each tool can be moved on its own. The
// object is returned instead of the renderer because callers go on to attach colliders and child
// drawings to it.
GameObject* Tool(const std::string& name, const std::string& art, Vector3 at, int order = kToolOrder) {
    SpriteRenderer* sr = Place(name, art, nullptr, at, SortingLayer::DefaultLayer, order);
    return sr->gameObject();
}

// Waiting to be picked: a slow float on the counter.
void Idle(GameObject* tool) {
    Animate(tool, "Idle", AnimationClips::Bob(0.08f, 1.4f));
}

ParticleSystem* Particles(const std::string& name, Transform* parent, Vector3 local, const std::string& art,
                          SortingLayer layer, int order) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    ParticleSystem* ps = go->AddComponent<ParticleSystem>();
    ps->sprite = ArtSprite(art);
    ps->sortingLayer = layer;
    ps->sortingOrder = order;
    // Without this the shower would run and the bursts would fire as soon as the scene starts;
    // they have to wait until they are played.
    ps->playOnAwake = false;
    return ps;
}

// A one-shot spray of sparkles (or hearts) from where it is placed.
ParticleSystem* Burst(const std::string& name, const std::string& art, int count, ValueRange speed,
                      ValueRange size, float lifetime) {
    ParticleSystem* ps = Particles(name, nullptr, {0, 0, 0}, art, SortingLayer::Foreground, 0);
    ps->loop = false;
    ps->duration = lifetime;
    // No steady stream: the whole `count` leaves in the single burst at time 0.
    ps->emissionRate = 0;
    ps->bursts = {{0, count}};
    ps->startSpeed = speed;
    ps->startSize = size;
    // Varied lifetimes keep the particles from vanishing together: a lifetime of 0.8 gives 0.48 to
    // 0.8 seconds. The system's duration equals the longest of them.
    ps->startLifetime = {lifetime * 0.6f, lifetime};
    ps->startRotation = {0, 360};
    ps->angularVelocity = {-180, 180};
    ps->gravity = {0, -2};
    // They fade rather than shrink, so each sparkle keeps its size and its drawing.
    ps->endSizeMultiplier = 1;
    return ps;
}

void Remover(SpaScript& spa) {
    GameObject* remover = Tool("pimpleRemover", "spa/pimple_remover.svg", {kRemoverX, kHiddenY, 0});
    Box(remover, {2.3f, 2.9f}, {0.75f, -1.05f}); // loop and handle, where a finger takes it
    // The box above reaches from -0.4 to 1.9 across and from -2.5 to 0.4 up, for grabbing. This
    // small one covers just 0.25 either side of the tool's origin and sits on a child with its own
    // name, so the two can be told apart.
    ColliderChild("RemoverLoop", remover->transform(), {0, 0, 0}, {0.5f, 0.5f});
    Idle(remover);
    spa.pimpleRemover = remover;
}

// The tip's numbers all come from one joint in a 472 by 192 drawing at 100 pixels a unit. Its
// place is (61.3 - 236) / 100 = -1.747 and (96 - 139.5) / 100 = -0.435 from the centre, and its
// pivot is the same point as a fraction, with y flipped because drawings count downwards. If the
// art changes size, both must change together.
void Tweezer(SpaScript& spa) {
    GameObject* tweezer = Tool("tweezer", "spa/tweezer_body.svg", {kTweezerX, kHiddenY, 0});
    Box(tweezer, {4.4f, 1.3f});
    ColliderChild("TweezerJaws", tweezer->transform(), {1.6f, 0.4f, 0}, {0.5f, 0.5f});
    // The lower arm turns about the joint at the back end (61.3, 139.5 of the drawing).
    Place("TweezerTip", "spa/tweezer_tip.svg", tweezer->transform(), {-1.747f, -0.435f, 0},
          SortingLayer::DefaultLayer, kToolOrder + 1, 1, {}, {61.3f / 472, 1 - 139.5f / 192});
    Idle(tweezer);
    spa.tweezer = tweezer;
}

// The bar carries the touch box, the sound and the idle float, while `spa.soap` is the dish.
// Moving the dish brings the bar along, and the dish itself stays still while the bar bobs.
void Soap(SpaScript& spa) {
    GameObject* dish = Tool("SoapDish", "spa/soap_dish.svg", {kSoapX, kHiddenY, 0});
    SpriteRenderer* bar = Place("soap", "spa/soap_bar.svg", dish->transform(), {0, 0.78f, 0},
                                SortingLayer::DefaultLayer, kToolOrder + 1);
    Box(bar->gameObject(), {2.3f, 1.4f});
    PlaySoundScript* sound = bar->gameObject()->AddComponent<PlaySoundScript>();
    sound->soapSound = kit::Clip("soapLoop");
    Idle(bar->gameObject());
    spa.soap = dish;
}

void Shower(SpaScript& spa) {
    GameObject* shower = Tool("shower", "spa/shower_head.svg", {kShowerX, kHiddenY, 0});
    Box(shower, {3.0f, 2.6f}, {0.3f, 0.3f});
    // The area the water reaches, from 0.25 to 1.65 below the head's origin. As a child it follows
    // the head wherever it is dragged.
    ColliderChild("Water", shower->transform(), {0, -0.95f, 0}, {1.9f, 1.4f});
    Place("Hose", "spa/shower_hose.svg", shower->transform(), {1.56f, -8.36f, 0}, SortingLayer::DefaultLayer,
          kToolOrder - 1);
    ParticleSystem* water = Particles("ShowerPS", shower->transform(), {0, -0.35f, 0}, "spa/water_drop.svg",
                                      SortingLayer::DragLayer, kToolOrder - 2);
    water->direction = {0, -1};
    water->coneAngle = 34;
    water->shapeRadius = 0.55f;
    // At 70 drops a second, each living 0.35 to 0.55 seconds, about 31 are in the air at once.
    // Raising the rate or the lifetime raises that number in proportion.
    water->emissionRate = 70;
    water->startSpeed = {4.5f, 6.5f};
    water->startSize = {0.16f, 0.28f};
    water->startLifetime = {0.35f, 0.55f};
    water->gravity = {0, -9};
    water->startColorMin = {1, 1, 1, 0.8f};
    Idle(shower);
    spa.shower = shower;
    spa.showerPS = water;
}

// Pot i, hint i and brush sprite i belong to the same cream: 0 mint, 1 pink, 2 sun. The two lists
// are appended to, so they must be empty on entry for the indices to match.
void CreamTray(SpaScript& spa) {
    GameObject* tray = Tool("CreamTray", "spa/cream_tray.svg", {kTrayX, kHiddenY, 0});
    const char* creams[] = {"mint", "pink", "sun"};
    const float potX[] = {-2.125f, -0.675f, 0.775f};
    for (int i = 0; i < 3; ++i) {
        const std::string c = creams[i];
        SpriteRenderer* pot =
            Place("CreamPot" + std::to_string(i), "spa/cream_pot_" + c + ".svg", tray->transform(),
                  {potX[i], 0.305f, 0}, SortingLayer::DefaultLayer, kToolOrder + 1);
        pot->gameObject()->tag = "cream";
        ColliderChild("PotCollider", pot->transform(), {0, 0, 0}, {1.4f, 1.7f});
        SpriteRenderer* hint = Place("BowlIndicator" + std::to_string(i), "spa/indicator_ring_m.svg",
                                     pot->transform(), {0, 0.3f, 0}, SortingLayer::DefaultLayer, kHintOrder);
        hint->transform()->SetLocalScale({0.7f, 0.7f, 1});
        Animate(hint->gameObject(), "Hint", Glow(0.35f, 0.8f), true);
        hint->gameObject()->SetActive(false);
        spa.bowlIndicator.push_back(hint->gameObject());
        spa.brushSprite.push_back(ArtSprite("spa/brush_tip_" + c + ".svg"));
    }
    // The brush has no parent, unlike the pots, so moving the tray does not move it.
    SpriteRenderer* brush =
        Place("brush", "spa/brush.svg", nullptr, kBrushStand, SortingLayer::DefaultLayer, kToolOrder + 2);
    Box(brush->gameObject(), {0.8f, 2.7f}, {0, -0.53f});
    SpriteRenderer* tip = Place("BrushTip", "spa/brush_tip_pink.svg", brush->transform(), {0, 0, 0},
                                SortingLayer::DefaultLayer, kToolOrder + 3);
    // Only the drawing is switched off; the brush starts without cream on it. The pink sprite is a
    // starting value, and the sprites for all three creams are in `spa.brushSprite`.
    tip->SetEnabled(false);
    ColliderChild("BrushTipCollider", brush->transform(), {0, 0.36f, 0}, {0.6f, 0.72f});
    Idle(brush->gameObject());
    spa.faceCreamButton = tray;
    spa.brush = brush->gameObject();
}

void Cucumbers(SpaScript& spa) {
    GameObject* plate = Tool("CucumberPlate", "spa/cucumber_plate.svg", {kPlateX, kHiddenY, 0});
    const float sliceX[] = {-0.8f, 0.8f};
    for (int i = 0; i < 2; ++i) {
        SpriteRenderer* slice =
            Place("Cucumber" + std::to_string(i), "spa/cucumber_slice_" + std::to_string(i) + ".svg",
                  plate->transform(), {sliceX[i], 1.75f, 0}, SortingLayer::DefaultLayer, kToolOrder + 1 + i,
                  kSliceScale);
        Box(slice->gameObject(), {2.0f, 2.0f}, {0, 0}, kSliceScale);
        Animate(slice->gameObject(), "Idle", AnimationClips::Bob(0.1f, 1.1f));
        // After the clock: "take me off", a little hop that leaves scale and colour to the code.
        slice->GetComponent<Animator>()->AddState("itemNewAnimation", AnimationClips::Bob(0.18f, 0.5f));
    }
    spa.cucumber = plate;
}

void Strip(SpaScript& spa) {
    GameObject* strip = Tool("patti", "spa/strip_tool.svg", kStripHidden);
    Box(strip, {3.3f, 1.5f}, {0.05f, 0});
    spa.patti = strip;
    // A root object of its own rather than a child of the strip, so it can be shown in its place
    // while the strip is elsewhere.
    SpriteRenderer* plate = Place("PattiObj", "spa/strip_timer_plate.svg", nullptr, kStripPlate,
                                  SortingLayer::DefaultLayer, 30, kStripPlateScale);
    plate->transform()->SetLocalScale({kStripPlateScale, kStripPlateScale, 1});
    plate->gameObject()->SetActive(false);
    spa.pattiObj = plate->gameObject();
}

void Clock(SpaScript& spa) {
    GameObject* clock = GameObject::Create("Clock");
    clock->transform()->SetPosition(kClockHidden);
    // The dial centre is (200, 200) of the drawing whether its canvas is square (pivot on the
    // dial) or tall (pivot under the feet), so the body goes where that puts the dial on kClockDial.
    SpritePtr body = ArtSprite("spa/clock.svg");
    // Drawings use 100 pixels a unit. A canvas 400 high gives 0, as its centre is the dial; one
    // 500 high gives (250 - 200) / 100 = 0.5, so the body is placed half a unit lower and the dial
    // stays put. Without a sprite the offset is 0.
    const float dialAbovePivot = body ? (body->rect.height / 2 - 200) / 100 : 0;
    SpriteRenderer* drawing =
        Place("ClockBody", "spa/clock.svg", clock->transform(), {0, kClockDial.y - dialAbovePivot, 0},
              SortingLayer::DefaultLayer, kToolOrder);
    drawing->sprite = body;
    SpriteRenderer* hand = Place("MinuteHand", "spa/clock_minute_hand.svg", clock->transform(), kClockDial,
                                 SortingLayer::DefaultLayer, kToolOrder + 2);
    Place("ClockLabelPlate", "spa/clock_label_plate.svg", clock->transform(), kClockPlate,
          SortingLayer::DefaultLayer, kToolOrder + 1);
    Animator* anim = clock->AddComponent<Animator>();
    // A clip with no tracks, so the resting clock moves nothing until another state is played.
    AnimationClip still;
    still.name = "still";
    anim->AddState("Idle", still);
    // Ringing: a quick shake from side to side (a shift, not a turn, so it stays cheap to draw).
    AnimationClip ring;
    ring.name = "ring";
    ring.duration = 0.12f;
    ring.Track(AnimatedProperty::PositionX, {{0, 0}, {0.03f, 0.09f}, {0.09f, -0.09f}, {0.12f, 0}});
    anim->AddState("clockAnimation", ring);
    anim->SetDefaultState("Idle");
    spa.clock = clock;
    spa.minuteHand = hand->gameObject();
}
} // namespace

// Call once for each `spa`, since the cream lists grow with every call.
void BuildSpaTools(SpaScript& spa) {
    Remover(spa);
    Tweezer(spa);
    Soap(spa);
    Shower(spa);
    CreamTray(spa);
    Cucumbers(spa);
    Strip(spa);
    Clock(spa);
    spa.completePS = Burst("CompletePS", "decor/sparkle.svg", 14, {1.5f, 3.5f}, {0.25f, 0.5f}, 0.8f);
    spa.taskCompletePS = Burst("TaskCompletePS", "decor/sparkle.svg", 36, {3, 7}, {0.4f, 0.8f}, 1.2f);
    // Burst's defaults are then replaced so that the hearts rise from below. The fastest, at 9
    // units a second against a pull of 4, climbs about 10 units in its 2.2 seconds, from -6.5 to
    // roughly 3.6.
    ParticleSystem* hearts = Burst("EndPS", "decor/heart.svg", 40, {5, 9}, {0.4f, 0.8f}, 2.2f);
    hearts->transform()->SetPosition({0, -6.5f, 0});
    hearts->direction = {0, 1};
    hearts->coneAngle = 80;
    hearts->gravity = {0, -4};
    spa.endPS = hearts;
}

} // namespace game
