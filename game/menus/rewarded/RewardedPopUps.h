#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/SceneKit.h"

namespace game {

class RewardedVideoScript;

// What the question pop-up says; the other two pop-ups say the same in every scene.
struct RewardedPopUpTexts {
    std::string title = "Unlock!";
    std::string question = "Watch a short video\nto unlock it for good?";
};

// The three pop-ups of a rewarded unlock over everything else on `canvas`, hidden: the
// question (`VideoYesButton`, `VideoNoButton`), no internet (`NoInternetOkButton`) and no video
// available (`NotAvailableOkButton`). Their buttons call `script`, whose pop-up fields are set.
// Build them after the rest of the canvas so they draw on top; a dim backdrop takes every
// press while one is up.
void BuildRewardedPopUps(engine::Transform* canvas, RewardedVideoScript* script,
                         const RewardedPopUpTexts& texts = {});

// A rewarded-video button over a locked choice: `name` is its stored-settings key (give two
// buttons one name and they share an unlock). It shows `lockedArt` (the choice's own drawing,
// dimmed; empty for none) under the video badge in its upper-right corner, passes its index in
// `script->videoAdButton` and is appended there. In an item list, build it first under its item
// so that it is the item's first child.
engine::Button* BuildVideoAdButton(const std::string& name, engine::Transform* parent,
                                   RewardedVideoScript* script, engine::Vector2 position,
                                   engine::Vector2 size, const std::string& lockedArt = {},
                                   engine::Vector2 anchor = kit::anchor::Centre);

} // namespace game
