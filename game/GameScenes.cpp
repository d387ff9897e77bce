#include "game/GameScenes.h"

#include "game/core/LoadingScene.h"
#include "game/core/LoadingSceneBuilder.h"
#include "game/core/SceneKit.h"
#include "game/core/SceneTable.h"
#include "game/cupcake/CakeDecorationBuilder.h"
#include "game/dressup/DressUpBuilder.h"
#include "game/gate/ParentalGate.h"
#include "game/makeover/MakeoverSceneBuilder.h"
#include "game/menus/mainmenu/MainMenuBuilder.h"
#include "game/menus/selection/ActivitySelectionBuilder.h"
#include "game/menus/selection/GirlSelectionBuilder.h"
#include "game/services/MobAdsNetwork.h"
#include "game/spa/SpaSceneBuilder.h"

namespace game {

namespace {
// Every scene the loading screen leads to: the number it is reached by, the name it is
// registered under, its builder, and, for an activity, its card on the activity selection (in
// the order the cards are laid out).
constexpr SceneEntry kScenes[] = {
    {kMainMenuScene, "1. Main Menu Scene", BuildMainMenuScene},
    {kActivitySelectionScene, "2. Women Selection Scene", BuildActivitySelectionScene},
    {kSpaScene, "3. Spa Scene", BuildSpaScene, {"cards/card_spa.svg", "Spa", "pop", 2.2f}},
    {kMakeoverScene,
     "MakeUp Scene",
     BuildMakeoverScene,
     {"cards/card_makeover.svg", "Makeover", "sparkle", 2.5f}},
    {kDressUpScene,
     "4.DressUp Scene",
     BuildDressUpScene,
     {"cards/card_dressup.svg", "Dress Up", "chime", 2.35f}},
    {kGirlSelectionScene, "5.Women Color", BuildGirlSelectionScene},
    {kCakeDecorationScene,
     "CakeDecoration",
     BuildCakeDecorationScene,
     {"cards/card_cupcake.svg", "Cupcake", "pluck", 2.65f, true}},
};
} // namespace

std::span<const SceneEntry> SceneTable() {
    return kScenes;
}

void RegisterScenes(engine::Engine& engine) {
    kit::PrepareSounds(); // every clip is synthesised once, before the first scene
    MobAdsNetwork::openGuardedLink = [](const std::string& url) { ParentalGate::OpenLink(url); };
    engine.RegisterScene(LoadingScene::kSceneName, BuildLoadingScene);
    for (const SceneEntry& scene : kScenes)
        engine.RegisterScene(scene.name, scene.build);
}

} // namespace game
