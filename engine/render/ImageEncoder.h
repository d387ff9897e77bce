#pragma once
#include <cstdint>
#include <memory>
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

    // The running engine's, which owns it from now on (null uninstalls). The typed form gives
    // the installed encoder back to the caller.
    static void Install(std::unique_ptr<ImageEncoder> encoder);
    template <class T> static T& Install(std::unique_ptr<T> encoder) {
        T& installed = *encoder;
        Install(std::unique_ptr<ImageEncoder>(std::move(encoder)));
        return installed;
    }
    static ImageEncoder* Installed();
};

} // namespace engine
