#pragma once
#include <string>

#include "GateAnswer.h"
#include "engine/ui/Text.h"
#include "game/menus/consent/ConcentAndPolicy.h"
#include "tests/game/menus/mainmenu/MainMenuFixture.h"

// A fresh app on the main menu, earlier wrong answers to the grown-up check forgotten.
struct GateFixture : MainMenuFixture {
    explicit GateFixture(int width = 1920) : MainMenuFixture("", width, 1080) {
        game::ParentalGate::ResetForTests();
    }
    ~GateFixture() { game::ParentalGate::ResetForTests(); }

    // A returning player's menu, past its entrance.
    void Menu() {
        engine::StoredSettings::SetInt(game::ConcentAndPolicy::kConsentKey, 1);
        OpenMenuAndWait();
    }
    static std::string Message() {
        engine::GameObject* m = Object("ParentalGateMessage");
        REQUIRE(m);
        return m->GetComponent<engine::Text>()->text;
    }
};
