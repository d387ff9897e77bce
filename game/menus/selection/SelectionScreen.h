#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/activity/SceneLoadReport.h"

namespace game {

// What the girl and the activity selection share: a press plays the choice's own sound and
// the sparkle, freezes every choice, takes the interaction lock, records the choice and
// leaves the scene. Nothing is released before the scene changes.
class SelectionScreen : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> content;
    std::vector<engine::Ref<engine::GameObject>> rewardedButton;
    // Indexed by the value a choice's button passes.
    std::vector<engine::AudioClipPtr> GirlSound;
    engine::AudioClipPtr levelUnlockSound;
    engine::Ref<engine::ParticleSystem> levelUnlockPS;
    engine::Ref<engine::ParticleSystem> selectPS;

    void OnEnable() override;
    void OnDisable() override;

    void ButtonPressed(int index);

    bool CallMethod(std::string_view name, const int* arg) override;

  protected:
    // Writes the choice into the global game state.
    virtual void Record(int index) = 0;
    // The scene number the leave-scene sequence goes to, once the choice is recorded.
    virtual int Target() const = 0;

  private:
    engine::Routine NextScene(int sceneNumber);
    // The sparkle bursts from the choice that was pressed, when the press came through the UI.
    void MoveSparkleToPressedChoice();

    [[maybe_unused]] bool stop = false;
    [[maybe_unused]] engine::Vector3 location;
    activity::SceneLoadReport loadedReport;
};

} // namespace game
