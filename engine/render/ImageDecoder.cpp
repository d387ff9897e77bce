#include "engine/render/ImageDecoder.h"

#include <atomic>

namespace engine {
namespace {
// Read from worker threads while the main thread may install another.
std::atomic<ImageDecoder*> installed{nullptr};
} // namespace

void ImageDecoder::Install(ImageDecoder* decoder) {
    installed.store(decoder);
}
ImageDecoder* ImageDecoder::Installed() {
    return installed.load();
}

} // namespace engine
