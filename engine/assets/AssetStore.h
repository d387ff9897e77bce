#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/core/CurrentInstance.h"
#include "engine/render/Sprite.h"

namespace engine {

// The art of one engine (read through `Assets`): the folder relative paths are joined to, the
// installed loader (owned) and what it has loaded, cached by path and colour substitution.
class AssetStore : public CurrentInstance<AssetStore> {
  public:
    static constexpr const char* kWhat = "Assets used while no engine runs";

    AssetStore();
    ~AssetStore();

    AssetLoader& Loader();
    void SetLoader(std::unique_ptr<AssetLoader> loader);
    void ClearCache();

    std::string root;
    std::map<std::pair<std::string, std::string>, Texture2DPtr> textures;
    std::map<std::tuple<std::string, std::string, float, float>, SpritePtr> sprites;
    std::map<std::tuple<std::string, std::string, int, int, int, int, int, int>, Texture2DPtr> readable;

  private:
    std::unique_ptr<AssetLoader> loader;
};

} // namespace engine
