#pragma once
#include <cstddef>
#include <string>

namespace engine {

// Reads a whole text file the game was pointed at (a driver script, the configuration), but only
// a regular file and only up to a size limit: a FIFO, a device, a folder or a runaway file is
// refused with a reason instead of hanging the start or eating the memory.
class SmallFile {
  public:
    // False with the reason in `error` (without the path, so callers can say what the file was for).
    static bool Read(const std::string& path, std::size_t maxBytes, std::string& contents,
                     std::string& error);
};

} // namespace engine
