#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes 8-bit RGB pictures as PNG with no library: the pixel rows go into stored (not
// compressed) deflate blocks, which every viewer reads. Plots are small, so size is no concern.
class PngFile {
  public:
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);
};
