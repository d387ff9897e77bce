#include "engine/assets/Assets.h"

#include <map>
#include <tuple>

#include "engine/assets/NullAssetLoader.h"

namespace engine {
namespace {

struct State {
    std::shared_ptr<AssetLoader> loader;
    std::map<std::pair<std::string, std::string>, Texture2DPtr> textures;
    std::map<std::tuple<std::string, std::string, float, float>, SpritePtr> sprites;
};

State& S() {
    static State s;
    return s;
}

} // namespace

void Assets::SetLoader(std::shared_ptr<AssetLoader> loader) {
    S().loader = std::move(loader);
    ClearCache();
}

AssetLoader& Assets::Loader() {
    if (!S().loader) S().loader = std::make_shared<NullAssetLoader>();
    return *S().loader;
}

std::string Assets::ResolvePath(const std::string& path) {
    if (root.empty() || path.empty() || path[0] == '/') return path;
    return root.back() == '/' ? root + path : root + "/" + path;
}

Texture2DPtr Assets::Texture(const std::string& path, const ColourSubstitution& substitution) {
    auto key = std::make_pair(path, substitution.Key());
    auto& cache = S().textures;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Texture2DPtr tex = Loader().LoadTexture(ResolvePath(path), substitution);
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
    SpritePtr sprite = Sprite::Create(Texture(path, substitution), pivot);
    sprite->name = path;
    cache.emplace(key, sprite);
    return sprite;
}

void Assets::ClearCache() {
    S().textures.clear();
    S().sprites.clear();
}

std::size_t Assets::CachedTextureCount() {
    return S().textures.size();
}

} // namespace engine
