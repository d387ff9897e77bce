/*
 * Turns art paths into cached textures and sprites of the running engine. A request builds a key
 * from its arguments and looks it up in the current AssetStore; on a miss it joins the path to the
 * root, asks the loader and stores the answer. Sprites are built on top of the texture cache. The
 * loader's area helpers and its default readable picture are defined here too.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
AssetStore& S() {
    return AssetStore::Current();
}
} // namespace

AssetLoader::Area AssetLoader::Clip(Area area, int width, int height) {
    if (area.width <= 0 || area.height <= 0) return {0, 0, std::max(0, width), std::max(0, height)};
    const int x0 = std::clamp(area.x, 0, std::max(0, width)), y0 = std::clamp(area.y, 0, std::max(0, height));
    // Clamping the far edge from x0 upwards keeps the width from going negative: x 90 with width
    // 20 in a picture 100 wide leaves 10, and x 150 leaves 0.
    const int x1 = std::clamp(area.x + area.width, x0, std::max(0, width));
    const int y1 = std::clamp(area.y + area.height, y0, std::max(0, height));
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<std::uint8_t> AssetLoader::Cut(const std::uint8_t* topDownRgba, int width, Area area) {
    std::vector<std::uint8_t> out(std::size_t(area.width) * std::size_t(area.height) * 4);
    const std::size_t row = std::size_t(area.width) * 4;
    // Rows are flipped: with a height of 3, area rows 0, 1, 2 land in output rows 2, 1, 0. The
    // area must be clipped already, since nothing here checks it against the picture.
    for (int y = 0; y < area.height; ++y)
        std::memcpy(out.data() + std::size_t(area.height - 1 - y) * row,
                    topDownRgba + (std::size_t(area.y + y) * std::size_t(width) + std::size_t(area.x)) * 4,
                    row);
    return out;
}

Texture2DPtr AssetLoader::LoadReadableTexture(const std::string& path, const ColourSubstitution& substitution,
                                              int width, int height, Area area) {
    // The plain load tells a missing or broken file apart (and logs it).
    Texture2DPtr plain = LoadTexture(path, substitution);
    if (!plain || !plain->isValid()) return plain;
    const Area a = Clip(area, width, height);
    if (a.width <= 0 || a.height <= 0) return Texture2D::CreateInvalid(path);
    std::vector<std::uint8_t> bytes(std::size_t(a.width) * std::size_t(a.height) * 4);
    // Every fourth byte is alpha and stays opaque; the others depend only on their index, so byte
    // 5 is 5 * 37 + 1 * 11 = 196.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = i % 4 == 3 ? 255 : std::uint8_t((i * 37 + i / 4 * 11) & 0xff);
    auto t = std::make_shared<Texture2D>(a.width, a.height, std::move(bytes));
    t->name = path;
    return t;
}

void Assets::SetLoader(std::unique_ptr<AssetLoader> loader) {
    S().SetLoader(std::move(loader));
}

AssetLoader& Assets::Loader() {
    return S().Loader();
}

const std::string& Assets::Root() {
    return S().root;
}
void Assets::SetRoot(const std::string& folder) {
    S().root = folder;
}

std::string Assets::ResolvePath(const std::string& path) {
    const std::string& root = Root();
    // Absolute and empty paths pass through unchanged; with root "art", "a.svg" becomes
    // "art/a.svg".
    if (root.empty() || path.empty() || path[0] == '/') return path;
    return root.back() == '/' ? root + path : root + "/" + path;
}

Texture2DPtr Assets::Texture(const std::string& path, const ColourSubstitution& substitution) {
    auto key = std::make_pair(path, substitution.Key());
    auto& cache = S().textures;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Texture2DPtr tex = Loader().LoadTexture(ResolvePath(path), substitution);
    // A null result is replaced so that the name can be set below. Failed loads are cached as
    // well, so the file is not tried again until the caches are cleared.
    if (!tex) tex = Texture2D::CreateInvalid(path);
    tex->name = path;
    cache.emplace(key, tex);
    return tex;
}

SpritePtr Assets::Sprite(const std::string& path, Vector2 pivot, const ColourSubstitution& substitution) {
    auto key = std::make_tuple(path, substitution.Key(), pivot.x, pivot.y);
    auto& cache = S().sprites;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // Going through Texture lets sprites that differ only in pivot share one texture.
    SpritePtr sprite = Sprite::Create(Texture(path, substitution), pivot);
    sprite->name = path;
    cache.emplace(key, sprite);
    return sprite;
}

Texture2DPtr Assets::ReadableTexture(const std::string& path, int width, int height,
                                     const ColourSubstitution& substitution, AssetLoader::Area area) {
    if (width <= 0 || height <= 0) {
        Log::Error("readable art " + path + " asked for at " + std::to_string(width) + "x" +
                   std::to_string(height));
        return Texture2D::CreateInvalid(path);
    }
    // Clipping before the key is built lets an empty area and the full rectangle share one cache
    // entry.
    area = AssetLoader::Clip(area, width, height);
    auto key =
        std::make_tuple(path, substitution.Key(), width, height, area.x, area.y, area.width, area.height);
    auto& cache = S().readable;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Texture2DPtr tex = Loader().LoadReadableTexture(ResolvePath(path), substitution, width, height, area);
    if (!tex) tex = Texture2D::CreateInvalid(path);
    tex->name = path;
    cache.emplace(key, tex);
    return tex;
}

void Assets::ClearCache() {
    S().ClearCache();
}

std::size_t Assets::CachedTextureCount() {
    return S().textures.size() + S().readable.size();
}

} // namespace engine
