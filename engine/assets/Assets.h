#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Math.h"
#include "engine/render/ColourSubstitution.h"
#include "engine/render/Sprite.h"

namespace engine {

// Where scenes get their art: paths relative to the root folder, loaded once through the
// installed loader and cached by path and colour substitution (sprites also by pivot), all
// belonging to the running engine. Without a loader the NullAssetLoader is used, so scenes
// build in tests without a renderer.
struct Assets {
    // Folder that relative paths are joined to; empty means the working directory.
    static const std::string& Root();
    static void SetRoot(const std::string& folder);

    // Installs the loader (the engine owns it) for every load from now on and empties the
    // caches; null goes back to the NullAssetLoader.
    static void SetLoader(std::unique_ptr<AssetLoader> loader);
    template <class T> static T& SetLoader(std::unique_ptr<T> loader) {
        T& installed = *loader;
        SetLoader(std::unique_ptr<AssetLoader>(std::move(loader)));
        return installed;
    }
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
