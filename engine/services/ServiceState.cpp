/*
 * Defines ServiceState's constructor and destructor out of line, both defaulted.
 */
#include "engine/services/ServiceState.h"

namespace engine {

ServiceState::ServiceState() = default;
ServiceState::~ServiceState() = default;

} // namespace engine
