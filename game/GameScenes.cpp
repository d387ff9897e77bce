#include "game/GameScenes.h"

#include "game/core/LoadingScene.h"
#include "game/core/LoadingSceneBuilder.h"
#include "game/core/SceneKit.h"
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

void RegisterScenes(engine::Engine& engine) {
    kit::PrepareSounds(); // every clip is synthesised once, before the first scene
    MobAdsNetwork::openGuardedLink = [](const std::string& url) { ParentalGate::OpenLink(url); };
    engine.RegisterScene(LoadingScene::kSceneName, BuildLoadingScene);
    engine.RegisterScene(LoadingScene::SceneName(0), BuildMainMenuScene);
    engine.RegisterScene(LoadingScene::SceneName(5), BuildGirlSelectionScene);
    engine.RegisterScene(LoadingScene::SceneName(1), BuildActivitySelectionScene);
    engine.RegisterScene(LoadingScene::SceneName(2), BuildSpaScene);
    engine.RegisterScene(LoadingScene::SceneName(3), BuildMakeoverScene);
    engine.RegisterScene(LoadingScene::SceneName(4), BuildDressUpScene);
    engine.RegisterScene(LoadingScene::SceneName(6), BuildCakeDecorationScene);
}

} // namespace game
