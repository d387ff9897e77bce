/*
 * Defines the defaulted constructor and destructor out of line.
 */
#include "engine/render/RenderState.h"

namespace engine {

RenderState::RenderState() = default;
RenderState::~RenderState() = default;

} // namespace engine
