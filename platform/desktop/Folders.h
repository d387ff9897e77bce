#pragma once
#include <string>

namespace platform {

// Folders on the device's file system, made as a path needs them.
class Folders {
  public:
    // Creates the folder and its parents; false when it cannot be had.
    static bool Make(const std::string& path);
};

} // namespace platform
