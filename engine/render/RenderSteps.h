#pragma once

namespace engine {

// The per-frame work of the drawn model (animators, then particles), run after Update.
void StepRenderModel();

} // namespace engine
