#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ColourSubstitution.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// Where scenes get their art: paths relative to `root`, loaded once through the installed
// loader and cached by path and colour substitution (sprites also by pivot). Without a
// loader the NullAssetLoader is used, so scenes build in tests without a renderer.
struct Assets {
    // Folder that relative paths are joined to; empty means the working directory.
    static inline std::string root;

    // Installs the loader for every load from now on and empties the caches.
    static void SetLoader(std::shared_ptr<AssetLoader> loader);
    static AssetLoader& Loader();

    static Texture2DPtr Texture(const std::string& path, const ColourSubstitution& substitution = {});
    // A sprite over the whole texture at 100 pixels per unit. A failed load still gives a
    // sprite (of an invalid texture) that renderers skip.
    static SpritePtr Sprite(const std::string& path, Vector2 pivot = {0.5f, 0.5f},
                            const ColourSubstitution& substitution = {});

    // A drawing with CPU pixels (see AssetLoader::LoadReadableTexture): rasterised at
    // width x height, of which `area` is kept; cached by all of these.
    static Texture2DPtr ReadableTexture(const std::string& path, int width, int height,
                                        const ColourSubstitution& substitution = {},
                                        AssetLoader::Area area = {});

    static std::string ResolvePath(const std::string& path);
    static void ClearCache();
    static std::size_t CachedTextureCount();
};

} // namespace engine
