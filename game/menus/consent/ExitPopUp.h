/*
 * Declares the exit question's component, whose handlers are reached from button callbacks or by
 * name through CallMethod, and whose references are filled in by its builder.
 */
#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// The main menu's "leave the game?" question.
class ExitPopUp : public engine::Behaviour {
  public:
    // Panel and backdrop are siblings, so hiding one leaves the other up; ShowPopUp switches both.
    engine::Ref<engine::GameObject> ExitPopBg;
    engine::Ref<engine::GameObject> blackTexture;
    std::vector<engine::Ref<engine::GameObject>> arrayOfButtonsToHide;
    engine::Ref<engine::GameObject> pp_Page;
    engine::Ref<engine::AudioSource> buttonAudio;
    engine::AudioClipPtr buttonClickSound;

    void Start() override;

    void ExitButtonPressed();
    void YesButton();
    void NoButton();

    bool CallMethod(std::string_view name, const int* arg) override;

  private:
    void Click();
    void ShowPopUp(bool shown);
};

} // namespace game
