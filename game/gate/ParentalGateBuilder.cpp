/*
 * Builds the gate's pop-up in code and wires it to a ParentalGate on the canvas's root object. The
 * builder hands over the action, stores the message, slots, answer area and rest picture in the
 * gate's fields, and connects each key to PressDigit and the cross to Cancel. Open comes last and
 * picks what the player sees first.
 */
#include "game/gate/ParentalGateBuilder.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "game/core/SceneKit.h"
#include "game/core/SoundManager.h"
#include "game/gate/ParentalGate.h"

namespace game {

using namespace engine;

namespace {
// Over every pop-up of the scenes (they stay below 100), under the ad network's overlays.
constexpr int kGateOrder = 500;
constexpr float kKey = 116;
// Keys of 116 at a step of 132 leave a gap of 16 between neighbours.
constexpr float kKeyStep = 132;
constexpr float kSlotStep = 132;

// Adds the click sound to a button's handler. The gate is held as a Ref and tested at the press,
// so a press that arrives once the gate is gone does not reach the handler.
std::function<void()> Clicking(Ref<ParentalGate> gate, std::function<void(ParentalGate&)> action) {
    return [gate, action = std::move(action)] {
        if (SoundManager::instance) SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
        if (gate) action(*gate.Get());
    };
}
} // namespace

ParentalGate* BuildParentalGate(std::function<void()> action) {
    Canvas* canvas = kit::UICanvas(Engine::Get().ActiveScene(), ParentalGate::kRootName, kGateOrder);
    GameObject* root = canvas->gameObject();
    ParentalGate* gate = root->AddComponent<ParentalGate>();
    gate->action = std::move(action);
    Ref<ParentalGate> self(gate);
    Transform* r = root->transform();

    Image* backdrop = kit::UIImage("ParentalGateBackdrop", r, "ui/popup_backdrop.svg", {0, 0}, {0, 0});
    backdrop->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* panel = kit::UIImage("ParentalGatePanel", r, "ui/popup_panel.svg", {0, 0}, {1000, 760});
    Transform* p = panel->transform();
    kit::UIText("ParentalGateTitle", p, "Ask a grown-up", {0, 288}, {560, 90}, 56, kit::colour::White);
    gate->message = kit::UIText("ParentalGateMessage", p, "", {0, 150}, {780, 130}, 42, kit::colour::Plum);
    gate->message->translate = false; // put together in the player's language as it is shown

    RectTransform* answer = kit::Rect("ParentalGateAnswer", p, kit::anchor::Centre, {0, -110}, {800, 400});
    kit::UIImage("ParentalGateLock", answer, "ui/badge_lock.svg", {-300, 125}, {120, 120})->raycastTarget =
        false;
    // Slots are pushed left to right, at x -132, 0 and 132, because ShowTyped puts typed digit i
    // into slots[i].
    for (int i = 0; i < 3; ++i) {
        Image* slot = kit::UIImage("ParentalGateSlot" + std::to_string(i), answer, "ui/answer_slot.svg",
                                   {(float(i) - 1) * kSlotStep, 125}, {112, 130});
        slot->raycastTarget = false;
        Text* typed = kit::UIText("Digit", slot->transform(), "", {0, 2}, {112, 120}, 72, kit::colour::Plum);
        typed->translate = false;
        gate->slots.push_back(typed);
    }
    // 1 to 5 above, 6 to 9 and 0 below, as on a phone's pad laid on its side.
    for (int k = 0; k < 10; ++k) {
        // k 0 to 8 give 1 to 9 and k 9 gives 0. For example, k 5 is digit 6, at x -264 in the
        // lower row.
        const int digit = (k + 1) % 10;
        const Vector2 at{(float(k % 5) - 2) * kKeyStep, k < 5 ? -20.f : -150.f};
        Button* key =
            kit::UIButton("ParentalGateKey" + std::to_string(digit), answer, "ui/btn_key.svg", at,
                          {kKey, kKey}, Clicking(self, [digit](ParentalGate& g) { g.PressDigit(digit); }));
        kit::UIText("Label", key->transform(), std::to_string(digit), {0, 6}, {kKey, kKey}, 60,
                    kit::colour::Plum)
            ->translate = false;
    }
    gate->answerArea = answer->gameObject();
    Image* rest = kit::UIImage("ParentalGateRest", p, "ui/badge_lock.svg", {0, 70}, {200, 200});
    rest->raycastTarget = false;
    rest->gameObject()->SetActive(false);
    gate->restPicture = rest->gameObject();

    kit::UIButton(ParentalGate::kCancelName, p, "ui/btn_close.svg", {420, 250}, {140, 140},
                  Clicking(self, [](ParentalGate& g) { g.Cancel(); }));
    // Open fills the message and slots through the fields set above and skips unset ones, so it
    // has to follow the wiring.
    gate->Open();
    return gate;
}

} // namespace game
