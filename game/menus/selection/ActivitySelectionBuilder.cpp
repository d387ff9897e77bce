/*
 * Assembles the activity selection from the scene table. Each entry with card art becomes a button
 * in a centred row that hands its scene number to the selection script. A locked entry has its
 * card switched off and covered by a video button, and both are entered in the scripts' lists.
 * Cards and settings go on the canvas before the pop-ups, which have to draw over them.
 */
#include "game/menus/selection/ActivitySelectionBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/SceneKit.h"
#include "game/core/SceneTable.h"
#include "game/menus/consent/AdsScript.h"
#include "game/menus/rewarded/RewardedPopUps.h"
#include "game/menus/rewarded/RewardedVideoScript.h"
#include "game/menus/selection/GirlSelectionScript1.h"
#include "game/menus/selection/SelectSparkle.h"
#include "game/menus/settings/SettingsPanelBuilder.h"

namespace game {

using namespace engine;

namespace {
// The scenes with a card, in the table's order.
std::vector<const SceneEntry*> Activities() {
    // Art is what marks a scene as having a card. The pointers lead into the table itself, so it
    // must outlive this list.
    std::vector<const SceneEntry*> activities;
    for (const SceneEntry& scene : SceneTable())
        if (scene.card.art) activities.push_back(&scene);
    return activities;
}

constexpr Vector2 kCard{320, 381}; // the 420 x 500 card drawing at 16/21
// Centre to centre: with cards 320 wide this leaves a gap of 18.
constexpr float kCardSpacing = 338;
constexpr float kCardY = -40;
constexpr float kLabelY = -130; // the card's label strip
constexpr Vector2 kLabel{244, 49};
} // namespace

void BuildActivitySelectionScene(Scene& scene) {
    kit::MainCamera(scene);
    kit::Background("bg/bg_activity_select.svg");
    Transform* ui = kit::UICanvas(scene)->transform();
    kit::UIText("Title", ui, "What shall we do today?", {0, 250}, {1300, 100}, 68, kit::colour::Plum);

    auto* screen = scene.CreateGameObject("ActivitySelection")->AddComponent<GirlSelectionScript1>();
    auto* rewarded = scene.CreateGameObject("RewardedVideo")->AddComponent<RewardedVideoScript>();
    Ref<GirlSelectionScript1> s(screen);

    // Indexed by the scene number a card passes; the numbers no card passes get the plain click.
    int numbers = 0;
    // One more than the highest scene number, so that every number is a valid index: a highest
    // number of 12 gives 13 entries.
    for (const SceneEntry& scene : SceneTable())
        numbers = std::max(numbers, scene.number + 1);
    // Must come before the loop, which overwrites the entries of the scenes that have a card.
    screen->GirlSound.assign(std::size_t(numbers), kit::Clip("click"));
    const std::vector<const SceneEntry*> activities = Activities();
    const int count = int(activities.size());
    for (int i = 0; i < count; ++i) {
        const ActivityCard& a = activities[std::size_t(i)]->card;
        // Centres the row on x = 0 for any count: four cards stand at -507, -169, 169 and 507,
        // three at -338, 0 and 338.
        const Vector2 at{(float(i) - float(count - 1) / 2) * kCardSpacing, kCardY};
        const int number = activities[std::size_t(i)]->number;
        // The number is captured by value, so each card keeps its own after the loop has moved on.
        Button* card = kit::UIButton("Activity" + std::to_string(number), ui, a.art, at, kCard, [s, number] {
            if (s) s->ButtonPressed(number);
        });
        kit::UIText("Label", card->transform(), a.label, {0, kLabelY}, kLabel, 38, kit::colour::White);
        card->colors.disabledColor = Color::white(); // a frozen card keeps its look under the sparkle
        auto* bob = card->gameObject()->AddComponent<Animator>();
        bob->AddState("Idle", AnimationClips::Bob(9, a.bobPeriod));
        screen->content.push_back(card->gameObject());
        screen->GirlSound[std::size_t(number)] = kit::Clip(a.sound);

        if (a.locked) {
            // Locked look: no press and no motion until the video unlocks it.
            card->SetEnabled(false);
            bob->SetEnabled(false);
            // Same place, size and art as the card, and created after it, so it lies on top. The
            // name is the key the unlock is stored under: renaming it would lock the card again
            // for players who have unlocked it, and a second locked card would share this unlock.
            Button* video = BuildVideoAdButton("VideoAdButton0", ui, rewarded, at, kCard, a.art);
            // The name stays readable over the dimmed card.
            kit::UIText("Label", video->transform(), a.label, {0, kLabelY}, kLabel, 38, kit::colour::White)
                ->transform()
                ->SetAsFirstSibling();
            // BuildVideoAdButton has just appended to videoAdButton, and the script pairs the two
            // lists by index, so each video button needs exactly one push here, in the same order.
            rewarded->itemsToUnlock.push_back(card->gameObject());
            screen->rewardedButton.push_back(video->gameObject());
        }
    }
    screen->selectPS = BuildSelectSparkle();

    auto* lock = scene.CreateGameObject("EnableDisableItems")->AddComponent<EnableDisableItems>();
    lock->disableMultiTouch = true;
    SettingScript* settings = BuildSettingsPanel(ui, SettingsLayout::SpriteKnob, {true});
    lock->buttons.push_back(BuildSettingButton(ui, settings, {-110, -205})->gameObject());
    BuildAdsScript(scene, true, true);

    // Built after the cards and the settings so that its backdrop covers them. It also fills in
    // the script's pop-up fields, without which a press on the video button does nothing.
    BuildRewardedPopUps(ui, rewarded, {"Unlock!", "Watch a short video\nto unlock the cupcakes?"});

    kit::Manager(scene);
    kit::Sound(scene);
    BackgroundMusic::Play(MusicPiece::Menu);
    kit::Fader(scene);
}

} // namespace game
