/*
 * Builds the cupcake scene around one CupCakeDeco, which is handed every picture, tray, button and
 * particle system it works with. Sprite controls on the trays reach it by method name and index,
 * canvas buttons through callbacks, and two view components hold a pointer to it. The order of
 * building matters: the decoration object comes before the controls that target it, the cupcake
 * pictures before the controls that point at them, and the guests and the next button before the
 * photo camera that watches them.
 */
#include "game/cupcake/CakeDecorationBuilder.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/album/CameraScript.h"
#include "game/album/PhotoCameraBuilder.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/GameManager.h"
#include "game/core/MyButton.h"
#include "game/core/SceneKit.h"
#include "game/cupcake/ChoiceCue.h"
#include "game/cupcake/CreamSetView.h"
#include "game/cupcake/CupCakeDeco.h"
#include "game/cupcake/CupcakeGuest.h"
#include "game/cupcake/CupcakeLooks.h"
#include "game/cupcake/CupcakeStepView.h"
#include "game/menus/settings/SettingScript.h"
#include "game/menus/settings/SettingsPanelBuilder.h"

namespace game {

using namespace engine;

namespace {
// The cupcake stands on the counter at the left; the panels come in from the right.
constexpr Vector3 kCupcakePlace{-3.8f, -0.05f, 0};
constexpr float kCupcakeScale = 0.8f;
constexpr float kOffScreenX = 14; // right of the view at every aspect up to 20:9 (11.1 units)
constexpr float kTrayScale = 0.9f;
constexpr float kChip = 1.3f;      // a choice control, world units across
constexpr float kDecoChip = 1.22f; // nine of them share the tray
constexpr float kBag = 0.78f;      // scale of the 200 x 260 piping bag
constexpr float kGuestScale = 0.6f;
constexpr float kGuestStartX = 13.5f;
constexpr float kWorldToCanvas = 108; // canvas units per world unit (1080 over 10)

// Sorting orders on the "Default" layer, back to front.
constexpr int kGuest1Order = 0, kGuest2Order = 12; // eleven layers each
// Guest one fills orders 0 to 10 and guest two 12 to 22, so the counter at 25 draws over both and
// they appear to stand behind it.
constexpr int kCounterOrder = 25;
// The gaps are used: a chosen cup goes to 33, one above the plain cup, and cream layers count up
// from 36, which leaves four orders before the decoration at 40.
constexpr int kPlateOrder = 30, kCupOrder = 32, kCakeOrder = 34, kCreamOrder = 36, kDecorationOrder = 40;
constexpr int kTrayOrder = 50, kChipOrder = 52, kIconOrder = 53, kMarkOrder = 54;

// Indexed by step, in the same order as the panels and icons arrays in the scene builder.
const char* const kTitles[] = {"Pick a cup!", "Pick a cake!", "Add cream!", "Decorate!"};

// Where a world point lies on the canvas (the camera looks at the origin), for UI that sits on a
// panel's resting place.
Vector2 OnCanvas(Vector3 world) {
    // For example, world x -3.8 becomes canvas x -410.4. A camera that is moved or shows another
    // height than 10 units would put such UI beside its panel.
    return {world.x * kWorldToCanvas, world.y * kWorldToCanvas};
}

// Wraps a member function as a click handler. The Ref is asked for the object at each press
// instead of keeping a raw pointer, and a null answer drops the click.
std::function<void()> Calling(const Ref<CupCakeDeco>& deco, void (CupCakeDeco::*method)()) {
    return [deco, method] {
        if (CupCakeDeco* d = deco.Get()) (d->*method)();
    };
}

// A cupcake part on the shared cupcake canvas: every part stacks exactly on the others. A part
// that appears pops into place.
GameObject* Part(const std::string& name, Transform* cupcake, const std::string& art, int order,
                 const ColourSubstitution& colours, bool shown) {
    SpriteRenderer* sr = kit::Sprite(name, art, cupcake, {0, 0, 0}, SortingLayer::Default, order, colours);
    AnimationClip pop;
    pop.duration = 0.3f;
    pop.loop = false;
    // Starts at 86 percent, overshoots to 105 at 0.16 s and settles. The last key has to be
    // exactly 1, or the part would rest at another size than the parts it is stacked with.
    pop.Track(AnimatedProperty::Scale, {{0, 0.86f}, {0.16f, 1.05f}, {0.3f, 1}}, Interpolation::Smooth);
    sr->gameObject()->AddComponent<Animator>()->AddState("Pop", std::move(pop));
    sr->gameObject()->SetActive(shown);
    return sr->gameObject();
}

// Makes an empty root with the tray picture as a child. The tray's scale sits on that child alone,
// so controls later put under the root keep their own size. `step` picks the tray colours, and
// `shown` is false for a panel that is built at its resting place instead of off screen.
GameObject* Panel(const std::string& name, Vector3 position, int step, bool shown) {
    GameObject* panel = GameObject::Create(name);
    panel->transform()->SetPosition(position);
    SpriteRenderer* tray = kit::Sprite(name + "Tray", "cupcake/tray.svg", panel->transform(), {0, 0, 0},
                                       SortingLayer::Default, kTrayOrder, CupcakeLooks::TrayColours(step));
    tray->transform()->SetLocalScale({kTrayScale, kTrayScale, 1});
    panel->SetActive(shown);
    return panel;
}

// Where control `i` of a grid with `columns` columns lies on its tray.
Vector3 Cell(int i, int columns, int rows, float spacingX, float spacingY, float centreY) {
    // Counts row by row from the top left and centres the grid on the tray. With 3 columns, 2
    // rows, spacing 1.42 by 1.62 and centre -0.26, control 0 lies at (-1.46, 0.55) and control 4,
    // in column 1 of row 1, at (-0.04, -1.07).
    const int col = i % columns, row = i / columns;
    return {(float(col) - float(columns - 1) / 2) * spacingX - 0.04f,
            centreY + (float(rows - 1) / 2 - float(row)) * spacingY, 0};
}

// A sprite button on the tray: the chip, its icon, the ring shown while its choice is on the
// cupcake, an idle pulse, and a press that sends `method` with `index` to the decoration.
GameObject* ChoiceControl(const std::string& name, Transform* panel, Vector3 at, float size,
                          const std::string& iconArt, const ColourSubstitution& iconColours, GameObject* deco,
                          const char* method, int index, GameObject* picture) {
    GameObject* control = GameObject::Create(name, panel);
    control->transform()->SetLocalPosition(at);
    // A size of 1.3 gives scale 0.65. The icon and the ring are children, so they shrink with the
    // chip.
    const float s = size / 2; // the 200-pixel chip is two units across at scale 1
    control->transform()->SetLocalScale({s, s, 1});
    SpriteRenderer* chip = control->AddComponent<SpriteRenderer>();
    chip->sprite = Assets::Sprite(kit::Art("cupcake/chip.svg"));
    chip->sortingOrder = kChipOrder;
    kit::Sprite(name + "Icon", iconArt, control->transform(), {0, 0.02f, 0}, SortingLayer::Default,
                kIconOrder, iconColours)
        ->transform()
        ->SetLocalScale({0.86f, 0.86f, 1});
    GameObject* chosen = kit::Sprite(name + "Chosen", "cupcake/chip_chosen.svg", control->transform(),
                                     {0, 0, 0}, SortingLayer::Default, kMarkOrder)
                             ->gameObject();
    // Starts hidden because nothing has been chosen yet; the cue below is given the ring to show.
    chosen->SetActive(false);

    // Slightly smaller than the two-unit chip, in the same unscaled units: at scale 0.65 the box
    // is 1.17 wide, which leaves a gap to the neighbour 1.42 away.
    control->AddComponent<BoxCollider2D>()->size = {1.8f, 1.8f};
    MyButton* button = control->AddComponent<MyButton>();
    button->targetObject = deco;
    // The method is named by a string, so renaming it in CupCakeDeco still compiles here; change
    // both together.
    button->methodName = method;
    button->parameterInt = index;
    Animator* pulse = control->AddComponent<Animator>();
    pulse->AddState("Idle", AnimationClips::Pulse(1.05f, 1.6f));
    ChoiceCue* cue = control->AddComponent<ChoiceCue>();
    // The part on the cupcake that this control stands for, or null where the choice gets no ring.
    cue->picture = picture;
    cue->chosenMark = chosen;
    return control;
}

// A piping bag on the cream tray: pipes the next layer of its set when it is the one to press.
GameObject* CreamBag(const std::string& name, Transform* set, Vector3 at, int cake, int layer,
                     GameObject* deco, GameObject* piped) {
    SpriteRenderer* bag = kit::Sprite(name, "cupcake/piping_bag.svg", set, at, SortingLayer::Default,
                                      kChipOrder, CupcakeLooks::CreamColours(cake, layer));
    GameObject* go = bag->gameObject();
    go->transform()->SetLocalScale({kBag, kBag, 1});
    BoxCollider2D* box = go->AddComponent<BoxCollider2D>();
    // Just inside the bag picture, which is 2 by 2.6 units before scaling. At scale 0.78 the box
    // is about 1.40 wide, barely under the 1.42 between bags, so a larger bag or box would make
    // neighbours overlap.
    box->size = {1.8f, 2.5f};
    box->SetEnabled(layer == 0); // the step hands the turn on from the first bag
    MyButton* button = go->AddComponent<MyButton>();
    button->targetObject = deco;
    // No index is set here, unlike on the choice controls, so a press does not tell which layer is
    // meant. The layers stay in order because only the bag whose turn it is has its collider
    // enabled.
    button->methodName = "CreamSelection";

    // The offset is scaled with the bag, so the arrow hovers about 1.64 world units above its
    // centre.
    SpriteRenderer* arrow = kit::Sprite(name + "Arrow", "cupcake/pointer_arrow.svg", go->transform(),
                                        {0, 2.1f, 0}, SortingLayer::Default, kMarkOrder);
    arrow->gameObject()->AddComponent<Animator>()->AddState("Bob", AnimationClips::Bob(0.25f, 0.8f));
    SpriteRenderer* done = kit::Sprite(name + "Done", "ui/btn_tick.svg", go->transform(), {0.75f, 0.95f, 0},
                                       SortingLayer::Default, kMarkOrder);
    done->transform()->SetLocalScale({0.5f, 0.5f, 1});
    ChoiceCue* cue = go->AddComponent<ChoiceCue>();
    cue->picture = piped;
    cue->chosenMark = done->gameObject();
    // Bags have a third state that choices lack: besides done or not, a bag can be the next one to
    // press, which the arrow marks.
    cue->readyMark = arrow->gameObject();
    cue->icon = bag;
    cue->restingAlpha = 0.5f;
    return go;
}

ParticleSystem* SparkleBurst(const std::string& name, Vector3 at, int count, float radius) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    ParticleSystem* ps = go->AddComponent<ParticleSystem>();
    ps->sprite = Assets::Sprite(kit::Art("decor/sparkle.svg"));
    ps->sortingLayer = SortingLayer::Foreground;
    // The system stays silent until something plays it, and then runs once because looping is off
    // as well.
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 1.2f;
    // With no steady emission, every particle comes from the two bursts: a count of 30 gives 30 at
    // once and 15 more after 0.15 s.
    ps->emissionRate = 0;
    ps->bursts = {{0, count}, {0.15f, count / 2}};
    ps->shapeRadius = radius;
    ps->startLifetime = {0.6f, 1.1f};
    ps->startSpeed = {2.5f, 5.5f};
    ps->startSize = {0.25f, 0.6f};
    ps->startRotation = {0, 45};
    ps->angularVelocity = {-90, 90};
    ps->startColorMin = Color{1, 0.83f, 0.35f, 1};
    ps->startColorMax = Color::white();
    ps->gravity = {0, -3};
    ps->endSizeMultiplier = 0.4f;
    return ps;
}

// The finale: sparkles fountaining out of the cupcake for as long as the scene waits.
ParticleSystem* Fountain(Vector3 at) {
    // Takes the burst's settings and overrides some; sprite, layer, sizes, spin and the manual
    // single run carry over.
    ParticleSystem* ps = SparkleBurst("my_particle", at, 30, 0.6f);
    ps->duration = 3;
    ps->emissionRate = 28;
    // Replaces the two bursts set by SparkleBurst. Together with 28 a second over 3 seconds, one
    // run gives roughly 146 sparkles.
    ps->bursts = {{0, 30}, {1, 16}, {2, 16}};
    ps->direction = {0, 1};
    ps->coneAngle = 80;
    ps->startSpeed = {5, 9};
    ps->startLifetime = {1.2f, 2};
    ps->gravity = {0, -8};
    ps->startColorMin = Color{1, 0.95f, 0.9f, 1};
    return ps;
}

// Builds one badge of the step strip with its icon and a hidden tick. The badge is returned and
// the tick comes back through the reference parameter, since the step needs both.
Image* StepBadge(const std::string& name, Transform* bar, float x, const std::string& iconArt,
                 Vector2 iconSize, const SpritePtr& look, const ColourSubstitution& iconColours,
                 GameObject*& tick) {
    Image* badge = kit::UIImage(name, bar, "", {x, 0}, {96, 96});
    badge->sprite = look;
    // The strip only informs. Badge, icon and tick all ignore raycasts, so they do not take
    // presses.
    badge->raycastTarget = false;
    kit::UIImage(name + "Icon", badge->transform(), iconArt, {0, 2}, iconSize, kit::anchor::Centre,
                 iconColours)
        ->raycastTarget = false;
    Image* done = kit::UIImage(name + "Tick", badge->transform(), "ui/btn_tick.svg", {32, -32}, {46, 46});
    done->raycastTarget = false;
    tick = done->gameObject();
    tick->SetActive(false);
    return badge;
}

Button* RoundButton(const std::string& name, Transform* canvas, const char* art, Vector2 at, float size,
                    std::function<void()> onClick) {
    Button* b = kit::UIButton(name, canvas, art, at, {size, size}, std::move(onClick));
    b->gameObject()->AddComponent<Animator>()->AddState("Pulse", AnimationClips::Pulse(1.08f, 0.9f));
    // Starts inactive, so the holder of the button has to activate it when its moment comes.
    b->gameObject()->SetActive(false);
    return b;
}
} // namespace

void BuildCakeDecorationScene(Scene& scene) {
    kit::MainCamera(scene, {1, 0.95f, 0.9f, 1});
    kit::Background("cupcake/bg_bakery.svg");
    kit::Manager(scene);
    kit::Sound(scene);
    BackgroundMusic::Play(MusicPiece::Cupcake);

    // Created ahead of the trays because each control stores this object as its press target.
    CupCakeDeco* deco = scene.CreateGameObject("CupCakeDeco")->AddComponent<CupCakeDeco>();
    Ref<CupCakeDeco> self(deco);
    GameObject* d = deco->gameObject();
    deco->choiceSound = kit::Clip("pop");
    deco->decorationSound = kit::Clip("sparkle");
    deco->creamSound = kit::Clip("pluck");
    deco->stepDoneSound = kit::Clip("chime");
    deco->panelSound = kit::Clip("whoosh");
    deco->celebrateSound = kit::Clip("fanfare");

    // The guests wait off screen behind the counter.
    const int girl = GameManager::girl_color;
    deco->char_1 = BuildCupcakeGuest("char_1", girl, {-kGuestStartX, CupCakeDeco::kChar1Place.y, 0},
                                     kGuestScale, false, kGuest1Order);
    // Steps two on and wraps within five, so the second guest differs from the first: 0 brings 2,
    // and 4 brings 1.
    deco->char_2 = BuildCupcakeGuest("char_2", (girl + 2) % 5, {kGuestStartX, CupCakeDeco::kChar2Place.y, 0},
                                     kGuestScale, true, kGuest2Order);
    kit::Sprite("Counter", "cupcake/counter.svg", nullptr, {0, -3.2f, 0}, SortingLayer::Default,
                kCounterOrder);

    // The cupcake: every part on one canvas, shown as the steps choose it.
    GameObject* cupcake = GameObject::Create("Cupcake");
    cupcake->transform()->SetPosition(kCupcakePlace);
    // Place and scale are set once on the parent. The parts all sit at its origin, so they stay
    // aligned whatever these values are.
    cupcake->transform()->SetLocalScale({kCupcakeScale, kCupcakeScale, 1});
    Transform* cc = cupcake->transform();
    kit::Sprite("Plate", "cupcake/plate.svg", cc, {0, 0, 0}, SortingLayer::Default, kPlateOrder);
    // Visible from the start, unlike the choices below. A chosen cup is drawn one order higher and
    // so covers it.
    deco->Cupdefimage =
        Part("CupDefault", cc, "cupcake/cup_stripes.svg", kCupOrder, CupcakeLooks::PlainCupColours(), true);
    // The position in the list is the cup's number: the matching control sends the same index and
    // looks up its picture by it. Keep the lists in step.
    for (int i = 0; i < CupcakeLooks::kCups; ++i)
        deco->Cup.push_back(Part("CupPicture" + std::to_string(i), cc, CupcakeLooks::CupArt(i), kCupOrder + 1,
                                 CupcakeLooks::CupColours(i), false));
    for (int i = 0; i < CupcakeLooks::kCakes; ++i)
        deco->CakeSelection.push_back(Part("CakePicture" + std::to_string(i), cc, "cupcake/cake.svg",
                                           kCakeOrder, CupcakeLooks::CakeColours(i), false));
    // Every cake colour has its own set of cream pictures, later layers drawn over earlier ones.
    // The piping bags fetch these by layer further down, so the lists must be filled first.
    for (int cake = 0; cake < CupcakeLooks::kCakes; ++cake)
        for (int layer = 0; layer < CupcakeLooks::kCreamLayers; ++layer)
            deco->CreamLayers(cake)->push_back(
                Part("CreamLayer" + std::to_string(cake) + "_" + std::to_string(layer), cc,
                     "cupcake/cream_" + std::to_string(layer) + ".svg", kCreamOrder + layer,
                     CupcakeLooks::CreamColours(cake, layer), false));
    for (int i = 0; i < CupcakeLooks::kDecorations; ++i)
        deco->DecorationGrid.push_back(Part("DecorationPicture" + std::to_string(i), cc,
                                            CupcakeLooks::DecorationArt(i), kDecorationOrder, {}, false));

    // Step 1: cups, three by two.
    GameObject* cups = Panel("Cupgrid", {kOffScreenX, CupCakeDeco::kCupgridPlace.y, 0}, 0, true);
    // The layout has room for six. A seventh cup would fall into a third row at y -2.69, so adding
    // cups means changing the grid numbers too.
    for (int i = 0; i < CupcakeLooks::kCups; ++i)
        deco->CupButton.push_back(ChoiceControl("Cup" + std::to_string(i), cups->transform(),
                                                Cell(i, 3, 2, 1.42f, 1.62f, -0.26f), kChip,
                                                CupcakeLooks::CupThumb(i), CupcakeLooks::CupColours(i), d,
                                                "CupSelection", i, deco->Cup[std::size_t(i)].Get()));
    deco->Cupgrid = cups;

    // Step 2: cake colours; one choice ends the step, so no ring.
    GameObject* cakes = Panel("gridCake", {kOffScreenX, CupCakeDeco::kGridCakePlace.y, 0}, 1, true);
    // These controls are not kept in a list, unlike the cups and decorations, and have no picture
    // to follow.
    for (int i = 0; i < CupcakeLooks::kCakes; ++i)
        ChoiceControl("Cake" + std::to_string(i), cakes->transform(), Cell(i, 3, 2, 1.42f, 1.62f, -0.26f),
                      kChip, "cupcake/thumb_cake.svg", CupcakeLooks::CakeColours(i), d, "CakeColorSelection",
                      i, nullptr);
    deco->gridCake = cakes;

    // Step 3: the piping bags of every cake colour; the view shows the chosen colour's set.
    GameObject* cream = Panel("Creamgrid", CupCakeDeco::kCupgridPlace, 2, false);
    // This tray is built inactive at the cup tray's resting place, while the other three are
    // active and wait off screen.
    CreamSetView* view = cream->AddComponent<CreamSetView>();
    view->deco = deco;
    for (int cake = 0; cake < CupcakeLooks::kCakes; ++cake) {
        GameObject* set = GameObject::Create("CreamSet" + std::to_string(cake), cream->transform());
        // The sets lie on top of each other at the same spots, so all start hidden and only one
        // should be active at a time.
        set->SetActive(false);
        view->sets.push_back(set);
        // Layers 0, 1 and 2 stand at x -1.46, -0.04 and 1.38. Subtracting 1 centres a row of three
        // and would be off for any other number of layers.
        for (int layer = 0; layer < CupcakeLooks::kCreamLayers; ++layer) {
            const std::string name = "Cream" + std::to_string(cake) + "_" + std::to_string(layer);
            deco->CreamTargets(cake)->push_back(
                CreamBag(name, set->transform(), {(float(layer) - 1) * 1.42f - 0.04f, -0.55f, 0}, cake, layer,
                         d, deco->CreamLayers(cake)->at(std::size_t(layer)).Get()));
        }
    }
    deco->Creamgrid = cream;

    // Step 4: decorations, three by three.
    GameObject* decorations = Panel("DecoGrid", {kOffScreenX, CupCakeDeco::kDecoGridPlace.y, 0}, 3, true);
    // Rows lie at y 1.14, -0.22 and -1.58. Chips 1.22 across at a spacing of 1.36 leave 0.14
    // between them.
    for (int i = 0; i < CupcakeLooks::kDecorations; ++i)
        deco->DecorationGridBtn.push_back(
            ChoiceControl("Decoration" + std::to_string(i), decorations->transform(),
                          Cell(i, 3, 3, 1.36f, 1.36f, -0.22f), kDecoChip, CupcakeLooks::DecorationThumb(i),
                          {}, d, "CakeDecoration", i, deco->DecorationGrid[std::size_t(i)].Get()));
    deco->DecoGrid = decorations;

    // Comes out at y 1.55, with the fountain a little higher at 2.15. These offsets are world
    // units and do not follow kCupcakeScale, so adjust them when the cupcake is resized.
    const Vector3 cupcakeTop{kCupcakePlace.x, kCupcakePlace.y + 1.6f, 0};
    deco->EndTaskPS = SparkleBurst("EndTaskPS", cupcakeTop, 30, 1.2f);
    deco->taskComplete = SparkleBurst("taskComplete", cupcakeTop, 44, 1.6f);
    deco->my_particle = Fountain({kCupcakePlace.x, kCupcakePlace.y + 2.2f, 0});

    // The UI: the step strip, the panel titles, ticks, next, settings.
    Transform* ui = kit::UICanvas(scene)->transform();
    CupcakeStepView* steps = ui->gameObject()->AddComponent<CupcakeStepView>();
    steps->deco = deco;
    // One piece of art in three colourings, loaded here once; every badge starts with the upcoming
    // one.
    steps->upcomingBadge = Assets::Sprite(kit::Art("cupcake/step_badge.svg"), {0.5f, 0.5f},
                                          CupcakeLooks::BadgeColours(CupcakeLooks::Badge::Upcoming));
    steps->currentBadge = Assets::Sprite(kit::Art("cupcake/step_badge.svg"), {0.5f, 0.5f},
                                         CupcakeLooks::BadgeColours(CupcakeLooks::Badge::Current));
    steps->doneBadge = Assets::Sprite(kit::Art("cupcake/step_badge.svg"), {0.5f, 0.5f},
                                      CupcakeLooks::BadgeColours(CupcakeLooks::Badge::Done));
    Image* bar = kit::UIImage("StepBar", ui, "cupcake/step_bar.svg", {0, -160}, {560, 112}, kit::anchor::Top);
    bar->raycastTarget = false;
    struct StepIcon {
        std::string art;
        Vector2 size;
        ColourSubstitution colours;
    };
    // The first choice of each step serves as its icon.
    const StepIcon icons[] = {{CupcakeLooks::CupThumb(0), {72, 72}, CupcakeLooks::CupColours(0)},
                              {"cupcake/thumb_cake.svg", {72, 72}, CupcakeLooks::CakeColours(0)},
                              {"cupcake/piping_bag.svg", {56, 72}, CupcakeLooks::CreamColours(0, 0)},
                              {CupcakeLooks::DecorationThumb(0), {72, 72}, {}}};
    GameObject* panels[] = {cups, cakes, cream, decorations};
    // Ties panel, badge, tick and title of a step together by index. The arrays must keep the same
    // order, and a fifth step would need an entry in each, a new loop bound and a wider strip.
    for (int i = 0; i < 4; ++i) {
        CupcakeStepView::Step step;
        step.panel = panels[i];
        GameObject* tick = nullptr;
        // Badges land at x -186.4, -62.1, 62.2 and 186.5, evenly about the middle of the 560-wide
        // bar.
        step.badge = StepBadge("Step" + std::to_string(i), bar->transform(), -186.4f + float(i) * 124.3f,
                               icons[i].art, icons[i].size, steps->upcomingBadge, icons[i].colours, tick);
        step.tick = tick;
        Text* title = kit::UIText("Title" + std::to_string(i), ui, kTitles[i], {0, 0}, {340, 84}, 46,
                                  kit::colour::Plum);
        title->gameObject()->SetActive(false);
        step.title = title->rectTransform();
        steps->steps.push_back(step);
    }
    // Only the x is used: the closing title, the ticks, the next button and the photo button all
    // line up over the resting tray, each at its own height.
    const Vector2 trayUi = OnCanvas(CupCakeDeco::kCupgridPlace);
    Image* yummy = kit::UIImage("DoneTitle", ui, "ui/plate_pink.svg", {trayUi.x, 230}, {480, 160});
    yummy->raycastTarget = false;
    kit::UIText("DoneTitleLabel", yummy->transform(), "Yummy!", {0, 4}, {400, 100}, 64, kit::colour::White);
    yummy->gameObject()->SetActive(false);
    steps->doneTitle = yummy->rectTransform();

    const Vector2 tickAt{trayUi.x, -345};
    // The three ticks share one spot and differ only in the method they call, so no two of them
    // should be active together.
    Button* tick1 = RoundButton("TickButton", ui, "ui/btn_tick.svg", tickAt, 170,
                                Calling(self, &CupCakeDeco::TickButton));
    Button* tick2 = RoundButton("TickButton2", ui, "ui/btn_tick.svg", tickAt, 170,
                                Calling(self, &CupCakeDeco::TickButton2));
    Button* tick3 = RoundButton("TickButton3", ui, "ui/btn_tick.svg", tickAt, 170,
                                Calling(self, &CupCakeDeco::TickButton3));
    Button* next = RoundButton("NextButton", ui, "ui/btn_next.svg", {trayUi.x, -40}, 240,
                               Calling(self, &CupCakeDeco::NextButtonPressed));
    deco->tickBtn = tick1->gameObject();
    deco->tickBtn2 = tick2->gameObject();
    deco->tickBtn3 = tick3->gameObject();
    deco->nextbt = next->gameObject();
    // The next button is known to both the decoration object and the step view.
    steps->nextButton = next->gameObject();

    SettingScript* settings = BuildSettingsPanel(ui, SettingsLayout::Sprite);
    Button* setting = BuildSettingButton(ui, settings);
    deco->setBtn = setting->gameObject();

    auto* lock = scene.CreateGameObject("EnableDisableItems")->AddComponent<EnableDisableItems>();
    lock->disableMultiTouch = true;
    // Holds the scene's own canvas buttons. The tray controls and the photo button are not in it,
    // and a new canvas button has to be added by hand.
    lock->buttons = {setting->gameObject(), tick1->gameObject(), tick2->gameObject(), tick3->gameObject(),
                     next->gameObject()};

    // A photo of the cupcake with its guests, offered once they have walked in.
    PhotoCameraSetup photo;
    photo.lookAt = {-1.4f, 0.3f, 0};
    photo.size = 3.6f;
    photo.background = {1, 0.95f, 0.9f, 1};
    // The same spot as the next button, which is why the condition below refuses while that button
    // is active.
    photo.buttonAt = {trayUi.x, -40};
    photo.buttonAnchor = kit::anchor::Centre;
    photo.buttonSize = 220;
    Ref<GameObject> nextRef = next->gameObject(), guest = deco->char_1;
    photo.shownWhen = [nextRef, guest] {
        // The next button is inactive from the start too, so this test alone would offer the photo
        // too early; the guest's position below settles it.
        if (!nextRef || nextRef->activeSelf() || !guest) return false;
        // The first guest starts at x -13.5 and counts as arrived within 0.05 of its place on both
        // axes. The second guest is not checked.
        const Vector3 at = guest->transform()->position();
        return std::abs(at.x - CupCakeDeco::kChar1Place.x) < 0.05f &&
               std::abs(at.y - CupCakeDeco::kChar1Place.y) < 0.05f;
    };
    CameraScript* camera = BuildActivityCamera(scene, ui, photo);
    Ref<CameraScript> cameraRef(camera);
    // Answers true while the photo print is showing. Without a camera it answers false, so a
    // missing one cannot hold the scene.
    deco->holdLeave = [cameraRef] { return cameraRef && cameraRef->PrintShowing(); };

    kit::Fader(scene);
}

} // namespace game
