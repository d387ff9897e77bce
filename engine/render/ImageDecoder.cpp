/*
 * Holds the decoder in RenderState as an owner and a raw pointer that Installed loads.
 */
#include "engine/render/ImageDecoder.h"

#include "engine/render/RenderState.h"

namespace engine {

void ImageDecoder::Install(std::unique_ptr<ImageDecoder> decoder) {
    RenderState& s = RenderState::Current();
    // Published first, because the assignment below destroys the previous decoder.
    s.decoderInUse.store(decoder.get());
    s.decoder = std::move(decoder);
}

ImageDecoder* ImageDecoder::Installed() {
    RenderState* s = RenderState::Find();
    return s ? s->decoderInUse.load() : nullptr;
}

} // namespace engine
