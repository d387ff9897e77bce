#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace engine {

Texture2D::Texture2D(int w, int h)
    : width(std::max(0, w)), height(std::max(0, h)), pixels(std::size_t(width) * std::size_t(height) * 4, 0) {}

Texture2D::Texture2D(int w, int h, std::vector<std::uint8_t> rgba) : Texture2D(w, h) {
    if (rgba.size() == pixels.size()) pixels = std::move(rgba);
}

bool Texture2D::LoadRawTextureData(const std::uint8_t* data, std::size_t size) {
    if (size != pixels.size() || (size > 0 && data == nullptr)) return false;
    if (size > 0) std::memcpy(pixels.data(), data, size);
    return true;
}

std::uint32_t Texture2D::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    std::uint32_t v;
    std::memcpy(&v, &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4], 4);
    return v;
}

void Texture2D::SetPixel32(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::memcpy(&pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4], &rgba, 4);
}

} // namespace engine
