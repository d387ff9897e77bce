/*
 * Steps all animators first, then all particle systems, on each call.
 */
#include "engine/render/RenderSteps.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void StepRenderModel() {
    Animator::StepAll();
    ParticleSystem::StepAll();
}

} // namespace engine
