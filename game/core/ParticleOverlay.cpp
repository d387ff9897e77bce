/*
 * Redraws each visible particle as a square GUI texture, converting its world position and size to
 * screen pixels. It draws nothing without a system or main camera, or while coveredByScreen is
 * set.
 */
#include "game/core/ParticleOverlay.h"

#include "engine/camera/Camera.h"
#include "engine/render/GUI.h"
#include "engine/render/Screen.h"

namespace game {

using namespace engine;

void ParticleOverlay::OnGUI() {
    ParticleSystem* ps = particles.Get();
    Camera* camera = Camera::main();
    if (!ps || !camera || coveredByScreen || ps->particleCount() == 0) return;
    Texture2DPtr texture = ps->sprite ? ps->sprite->texture : nullptr;
    // orthographicSize is half the view's height in world units: a screen 1080 pixels high with
    // size 5 gives 108 pixels per unit.
    const float pixelsPerUnit = float(Screen::height()) / (2 * camera->orthographicSize);
    // Colour and depth are shared GUI state, so both are put back after the loop for whatever
    // draws next.
    const Color saved = GUI::color();
    const int savedDepth = GUI::depth();
    GUI::SetDepth(depth);
    for (const Particle& p : ps->Particles()) {
        if (p.color.a <= 0) continue;
        Vector3 at = camera->WorldToScreenPoint(Vector3(p.position));
        const float side = p.size * pixelsPerUnit;
        GUI::SetColor(p.color);
        // GUI rectangles are top-down.
        GUI::DrawTexture({at.x - side / 2, float(Screen::height()) - at.y - side / 2, side, side}, texture);
    }
    GUI::SetColor(saved);
    GUI::SetDepth(savedDepth);
}

} // namespace game
