/*
 * Shows and hides the exit question by switching its panel and backdrop together, and keeps the
 * listed menu buttons out of sight while it is up. ExitButtonPressed opens it, NoButton closes it
 * and YesButton quits.
 */
#include "game/menus/consent/ExitPopUp.h"

#include "engine/services/Application.h"

namespace game {

void ExitPopUp::Start() {
    ShowPopUp(false);
}

void ExitPopUp::ShowPopUp(bool shown) {
    if (ExitPopBg) ExitPopBg->SetActive(shown);
    if (blackTexture) blackTexture->SetActive(shown);
}

void ExitPopUp::Click() {
    if (buttonAudio && buttonClickSound) buttonAudio->PlayOneShot(buttonClickSound);
}

// Plays no click here, because the menu's exit button already wraps this call in one.
void ExitPopUp::ExitButtonPressed() {
    ShowPopUp(true);
    for (auto& b : arrayOfButtonsToHide)
        if (b) b->SetActive(false);
}

void ExitPopUp::YesButton() {
    Click();
    engine::Application::Quit();
}

void ExitPopUp::NoButton() {
    Click();
    ShowPopUp(false);
    for (auto& b : arrayOfButtonsToHide)
        if (b) b->SetActive(true);
}

bool ExitPopUp::CallMethod(std::string_view name, const int* arg) {
    static const engine::MethodTable<ExitPopUp> table{
        {"ExitButtonPressed", &ExitPopUp::ExitButtonPressed},
        {"YesButton", &ExitPopUp::YesButton},
        {"NoButton", &ExitPopUp::NoButton},
    };
    return table.Call(*this, name, arg);
}

} // namespace game
