/*
 * Stores the encoder in the current RenderState; installing another destroys the previous one, so
 * pointers from Installed must not be kept across that.
 */
#include "engine/render/ImageEncoder.h"

#include "engine/render/RenderState.h"

namespace engine {

void ImageEncoder::Install(std::unique_ptr<ImageEncoder> encoder) {
    RenderState::Current().encoder = std::move(encoder);
}
ImageEncoder* ImageEncoder::Installed() {
    return RenderState::Current().encoder.get();
}

} // namespace engine
