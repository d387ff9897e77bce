#pragma once
#include <functional>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Math.h"
#include "engine/object/Ref.h"

namespace engine {

class EventSystem;
class TextMeasurer;

// The UI input and text measuring of one engine: which event system handles the pointer, what
// swallows presses, and the measurer texts are fitted with (the platform's fonts, which the app
// owns and keeps alive longer than the engine).
class UiState : public CurrentInstance<UiState> {
  public:
    static constexpr const char* kWhat = "the UI event system or text measuring used while no engine runs";

    Ref<EventSystem> eventSystem;
    bool inputBlocked = false;
    std::function<bool(Vector2)> screenPointBlocked;
    const TextMeasurer* measurer = nullptr;
};

} // namespace engine
