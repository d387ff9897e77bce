#pragma once
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The scene router and its loading screen: every change of scene comes here with a scene
// number; the bar fills, a due interstitial shows half way, and the full bar loads the
// target by name.
class LoadingScene : public engine::Behaviour {
  public:
    static constexpr const char* kSceneName = "LoadingScene";

    float letterPause = 0.3f;
    engine::Ref<engine::Text> textComp;
    engine::Ref<engine::Image> LoadingBar;
    engine::Ref<engine::Text> percentageText;
    float SceneTime = 0;
    static inline bool showVideoAd = false;

    // Stores the number and brings up the loading screen in place of the current scene.
    static void LoadScene(int sceneNumber);
    static int TargetSceneNumber() { return SceneNumber; }
    // The name of the scene with this number (SceneTable); empty for a number no scene has.
    static const char* SceneName(int sceneNumber);

    void Start() override;
    void Update() override;
    void goToNextScene();
    engine::Routine TypeText();

    bool CallMethod(std::string_view name, const int* arg) override;
    const std::string& objectiveText() const { return objective_text; }

  private:
    static inline int SceneNumber = 0;
    std::string objective_text;
    std::string message;
    float LoadingTime = 0.3f;
    bool barFilled = false;
    bool interstitialLoaded = false;
};

} // namespace game
