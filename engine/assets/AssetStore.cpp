/*
 * Holds one engine's loader and art caches; a NullAssetLoader is made on first use when none is
 * set, and a new loader empties the caches.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/NullAssetLoader.h"

namespace engine {

AssetStore::AssetStore() = default;
AssetStore::~AssetStore() = default;

AssetLoader& AssetStore::Loader() {
    if (!loader) loader = std::make_unique<NullAssetLoader>();
    return *loader;
}

void AssetStore::SetLoader(std::unique_ptr<AssetLoader> l) {
    loader = std::move(l);
    ClearCache();
}

void AssetStore::ClearCache() {
    readable.clear();
    textures.clear();
    sprites.clear();
}

} // namespace engine
