/*
 * Slurps a file in binary mode, so line endings reach the caller exactly as stored.
 */
#include "platform/sdl/device/SdlTextFile.h"

#include <fstream>
#include <sstream>

namespace platform {

bool SdlTextFile::Read(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

} // namespace platform
