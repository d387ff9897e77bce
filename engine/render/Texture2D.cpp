/*
 * Keeps a picture as RGBA bytes in one flat buffer and passes it to the installed encoder for PNG
 * or JPEG output. The constructors fix the buffer's size, and pixel access and raw loading are
 * checked against it. External art leaves the buffer empty, so the same checks turn pixel access
 * away. Nothing here raises the version: after changing pixels, a caller must call Apply() for
 * backends to upload them.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/ImageEncoder.h"

namespace engine {

// The buffer size comes from the clamped members, not the arguments, so `width` and `height` must
// stay declared before `pixels`.
Texture2D::Texture2D(int w, int h)
    : width(std::max(0, w)), height(std::max(0, h)), pixels(std::size_t(width) * std::size_t(height) * 4, 0) {
}

Texture2D::Texture2D(int w, int h, std::vector<std::uint8_t> rgba)
    : width(std::max(0, w)), height(std::max(0, h)), pixels(std::move(rgba)) {
    // Pixels of another size are not this picture: it starts transparent, as an empty one does.
    if (pixels.size() != std::size_t(width) * std::size_t(height) * 4)
        pixels.assign(std::size_t(width) * std::size_t(height) * 4, 0);
}

Texture2D::Texture2D(int w, int h, External)
    : width(std::max(0, w)), height(std::max(0, h)), readable(false) {}

Texture2DPtr Texture2D::CreateExternal(int w, int h, std::string path, ColourSubstitution subst) {
    // make_shared cannot reach the private constructor, hence the plain new.
    auto t = std::shared_ptr<Texture2D>(new Texture2D(w, h, External{}));
    // Copied before the move below, which leaves `path` without a dependable value.
    t->name = path;
    t->sourcePath = std::move(path);
    t->substitution = std::move(subst);
    return t;
}

Texture2DPtr Texture2D::CreateInvalid(std::string name) {
    auto t = std::make_shared<Texture2D>(1, 1);
    t->name = std::move(name);
    t->valid = false;
    return t;
}

bool Texture2D::LoadRawTextureData(const std::uint8_t* data, std::size_t size) {
    if (size != pixels.size() || (size > 0 && data == nullptr)) return false;
    if (size > 0) std::memcpy(pixels.data(), data, size);
    return true;
}

// Pixel (x, y) starts at byte (y * width + x) * 4: at width 10, pixel (3, 2) starts at byte 92.
std::uint32_t Texture2D::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return 0;
    std::uint32_t v;
    std::memcpy(&v, &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4], 4);
    return v;
}

void Texture2D::SetPixel32(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return;
    std::memcpy(&pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4], &rgba, 4);
}

namespace {
std::vector<std::uint8_t> Encode(const Texture2D& t, const char* format, int quality) {
    if (!t.isReadable() || !t.isValid()) {
        Log::Error(std::string("cannot encode texture \"") + t.name + "\" as " + format +
                   ": its pixels are not readable");
        return {};
    }
    ImageEncoder* enc = ImageEncoder::Installed();
    if (!enc) {
        Log::Error(std::string("no image encoder is installed; cannot write ") + format);
        return {};
    }
    // The first letter alone picks the encoder; `quality` counts for JPEG only.
    return format[0] == 'P' ? enc->EncodeToPNG(t) : enc->EncodeToJPG(t, quality);
}
} // namespace

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    return Encode(*this, "PNG", 0);
}
std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    return Encode(*this, "JPEG", quality);
}

} // namespace engine
