/*
 * Stores each percentage the canvas signals while this component is enabled; disabling cuts the
 * connection and leaves the last value in place.
 */
#include "game/masking/MaskingHandler.h"

#include "engine/core/Log.h"
#include "game/masking/MyMasking.h"

namespace ImageMasking {

void MaskingHandler::OnEnable() {
    engine::Log::Message("Enable");
    MyMasking* canvas = GetComponent<MyMasking>();
    if (!canvas) {
        engine::Log::Warning("MaskingHandler on " + name() + " has no canvas on its object to listen to");
        return;
    }
    // The lambda captures this, so the stored connection must be cut in OnDisable.
    subscription =
        canvas->OnPrecentageAlphaChange.Connect([this](float percentage) { OnValueChange(percentage); });
}

void MaskingHandler::OnDisable() {
    engine::Log::Message("disable");
    subscription.Disconnect();
}

} // namespace ImageMasking
