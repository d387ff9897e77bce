#include "engine/render/ImageEncoder.h"

namespace engine {
namespace {
ImageEncoder* installed = nullptr;
}

void ImageEncoder::Install(ImageEncoder* encoder) {
    installed = encoder;
}
ImageEncoder* ImageEncoder::Installed() {
    return installed;
}

} // namespace engine
