#pragma once

namespace engine {
class Scene;
}

namespace game {

// "3. Spa Scene": the girl's face close-up behind the spa counter, the tools, the clock, the
// instruction pop-up and the spa's behaviour on the main camera.
void BuildSpaScene(engine::Scene& scene);

} // namespace game
