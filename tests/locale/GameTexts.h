#pragma once
#include <functional>
#include <set>
#include <string>

#include "engine/runtime/FindObjects.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneTable.h"
#include "game/gate/ParentalGate.h"
#include "tests/game/GameFixture.h"

// Every scene of the game, built as a launch builds it, and the labels in it that the player
// reads (hidden ones too: pop-ups, locked cards). Labels that carry data are left out.
namespace gametexts {

inline std::vector<std::string> SceneNames() {
    std::vector<std::string> names{game::LoadingScene::kSceneName};
    for (const game::SceneEntry& scene : game::SceneTable())
        names.push_back(scene.name);
    return names;
}

inline std::string PathOf(const engine::Text& t) {
    std::string path;
    for (const engine::Transform* at = t.transform(); at; at = at->parent())
        path = at->gameObject()->name + (path.empty() ? "" : "/" + path);
    return path;
}

// Calls `each(scene, label)` for every translated label of every scene, with the scene loaded,
// and the grown-up check's open over the main menu.
inline void ForEachLabel(GameFixture& f, const std::function<void(const std::string&, engine::Text&)>& each) {
    for (const std::string& scene : SceneNames()) {
        REQUIRE_MESSAGE(f.e.LoadSceneNow(scene), scene);
        f.Frames(2); // what the screens' Start put up
        if (scene == game::LoadingScene::SceneName(0)) {
            game::ParentalGate::ResetForTests();
            game::ParentalGate::Ask([] {});
            REQUIRE(game::ParentalGate::IsOpen());
        }
        for (engine::Text* t : engine::FindObjectsOfType<engine::Text>(true))
            if (t->translate && !t->text.empty()) each(scene, *t);
    }
}

// The loading screen's typewriter texts, which it picks as it starts.
inline std::set<std::string> TypewriterTexts(GameFixture& f) {
    std::set<std::string> texts;
    for (bool ad : {false, true}) {
        game::GameManager::showAds = ad;
        REQUIRE(f.e.LoadSceneNow(game::LoadingScene::kSceneName));
        f.Frame();
        auto screens = engine::FindObjectsOfType<game::LoadingScene>(true);
        REQUIRE(screens.size() == 1);
        texts.insert(screens[0]->objectiveText());
    }
    game::GameManager::showAds = false;
    return texts;
}

// Every text the game translates, from every scene, and those it puts together as it shows them.
inline std::set<std::string> AllTexts(GameFixture& f) {
    std::set<std::string> texts = TypewriterTexts(f);
    texts.insert({game::ParentalGate::kQuestion, game::GateQuestion::kSum, game::ParentalGate::kRestNote});
    ForEachLabel(f, [&](const std::string&, engine::Text& t) { texts.insert(t.text); });
    return texts;
}

} // namespace gametexts
