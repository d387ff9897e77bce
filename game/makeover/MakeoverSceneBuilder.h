#pragma once

namespace engine {
class Scene;
}

namespace game {

// "MakeUp Scene": the vanity, the girl's close-up with her make-up canvases, the trays, the
// item menu and the star bar, run by a MakeoverScript on the main camera.
void BuildMakeoverScene(engine::Scene& scene);

} // namespace game
