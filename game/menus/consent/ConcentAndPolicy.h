#pragma once
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// Asks once whether ads may be personalised, keeps the answer in "ConsentSet" and starts the
// ad service; also shows the short privacy note.
class ConcentAndPolicy : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> consentPanel;
    engine::Ref<engine::GameObject> privacyPanel;

    static constexpr const char* kConsentKey = "ConsentSet";

    void Start() override;

    void Accept();
    void Decline();
    void ShowPrivacy();
    void PrivacyOkay();

    bool CallMethod(std::string_view name, const int* arg) override;

  private:
    void Answer(int value);
};

} // namespace game
