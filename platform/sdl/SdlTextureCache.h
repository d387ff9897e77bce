#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// GPU copies of the engine's CPU textures. A texture is uploaded when it is first drawn and
// again only when its Version() has moved on; `Uploads()` counts every upload so a test can
// check that an unchanged frame uploads nothing.
class SdlTextureCache {
  public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null for an empty or unreadable texture.
    SDL_Texture* Get(const engine::Texture2DPtr& texture);
    // Frees copies whose texture is gone.
    void Sweep();
    void Clear();

    std::uint64_t Uploads() const { return uploads; }
    std::size_t Size() const { return entries.size(); }

  private:
    struct Entry {
        std::weak_ptr<engine::Texture2D> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0, height = 0;
    };
    bool Upload(const engine::Texture2D& t, Entry& e);

    SDL_Renderer* renderer;
    std::unordered_map<const engine::Texture2D*, Entry> entries;
    std::vector<std::uint8_t> scratch;
    std::uint64_t uploads = 0;
};

} // namespace platform
