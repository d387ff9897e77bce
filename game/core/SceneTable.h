#pragma once
#include <span>

#include "engine/scene/Scene.h"

namespace game {

// The numbers the scenes are reached by: every change of scene goes through the loading screen
// with one of these (LoadingScene::LoadScene).
enum SceneNumber : int {
    kMainMenuScene = 0,
    kActivitySelectionScene = 1,
    kSpaScene = 2,
    kMakeoverScene = 3,
    kDressUpScene = 4,
    kGirlSelectionScene = 5,
    kCakeDecorationScene = 6,
};

// How an activity shows on the activity selection; a scene without `art` has no card there.
struct ActivityCard {
    const char* art = nullptr;
    const char* label = nullptr;
    const char* sound = nullptr; // the clip its card plays when pressed
    float bobPeriod = 0;         // a little different per card, so they do not bob in step
    bool locked = false;         // behind the rewarded video until it has been watched once
};

// One scene of the game: the number it is reached by, the name it is registered under, what
// builds its content, and its card if it is an activity.
struct SceneEntry {
    int number;
    const char* name;
    void (*build)(engine::Scene&);
    ActivityCard card{};
};

// Every numbered scene, the activities' cards in the order they are laid out. The table is
// defined beside the scenes' builders (game/GameScenes.cpp), which is why it is read through a
// function here.
std::span<const SceneEntry> SceneTable();
// The entry with this number, or null.
const SceneEntry* FindScene(int number);

} // namespace game
