#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Draws a particle system's live particles in the overlay pass, over the UI canvas: the world
// pass draws under the canvas, and the choices the sparkles burst from are UI. The system
// itself should draw where nothing shows (behind the background), so each particle shows once.
class ParticleOverlay : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> particles;
    // Overlay depth: lower draws on top; the screen fader's -1000 stays in front.
    int depth = -500;
    // While a screen covers the scene (the photo album), the scene's sparkles stay under it.
    static inline bool coveredByScreen = false;

    void OnGUI() override;
};

} // namespace game
