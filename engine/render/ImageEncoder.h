#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Texture2D;

// Turns a readable texture into file bytes; the platform installs one (the photo feature
// writes PNG and JPEG). Without one, encoding logs an error and gives no bytes.
class ImageEncoder {
  public:
    virtual ~ImageEncoder() = default;
    virtual std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture) = 0;
    // `quality` 1..100.
    virtual std::vector<std::uint8_t> EncodeToJPG(const Texture2D& texture, int quality) = 0;

    // Not owned; the installer keeps it alive while installed.
    static void Install(ImageEncoder* encoder);
    static ImageEncoder* Installed();
};

} // namespace engine
