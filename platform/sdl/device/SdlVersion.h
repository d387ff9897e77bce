#pragma once
#include <string>

namespace platform {
// "SDL x.y.z" of the library linked at run time, for the start-up log line.
std::string SdlVersion();
} // namespace platform
