#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// PNG files made fast, for a picture taken in the middle of play (the dress-up's photo): rows
// unfiltered and deflated at the quickest level. The game's flat-coloured art still packs well
// (a 960x540 photo: about 90 KB), in a sixth of the time the image library's writer took.
class SdlPngEncoder {
  public:
    // RGBA bytes, rows top to bottom. A picture opaque throughout is written as RGB. Empty on
    // an empty picture, when deflating fails, or in a build without zlib (the browser's).
    static std::vector<std::uint8_t> Encode(int width, int height, const std::uint8_t* rgba);
    // The same with rows `pitch` bytes apart from the top one, negative for a picture kept
    // bottom row first (a texture's), which is then read as it lies, without a turned copy.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::uint8_t* topRow,
                                            std::ptrdiff_t pitch);
};

} // namespace platform
