#pragma once
#include <string>

namespace platform {

// Reads whole text files (SVG art): safe to call from the worker threads.
class SdlTextFile {
  public:
    // False when the file cannot be opened; `text` is then left as it was.
    static bool Read(const std::string& path, std::string& text);
};

} // namespace platform
