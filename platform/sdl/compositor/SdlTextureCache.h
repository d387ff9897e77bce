#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"
#include "platform/sdl/compositor/SdlImage.h"
#include "platform/sdl/jobs/SdlDeferral.h"

namespace platform {

// Drawable copies of the engine's CPU textures. A texture is copied when it is first drawn
// and again only when its Version() has moved on; `Uploads()` counts every copy so a test can
// check that an unchanged frame uploads nothing.
class SdlTextureCache {
  public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null for an empty or unreadable texture. Valid until the next Sweep or Clear.
    SdlImage* Get(const engine::Texture2DPtr& texture);
    // While the policy leaves out, a frame makes first copies of at most about kDeferredPixelsPerFrame
    // pixels; the other new textures are left out of it (Get gives null) and copied in the frames after, so
    // a scene with many canvases spreads their copies over its fade-in. Changed textures that
    // have a copy are always copied again.
    void Follow(std::shared_ptr<const SdlDeferral> policy) { deferral = std::move(policy); }
    void BeginFrame() { copiedThisFrame = 0; }
    static constexpr long long kDeferredPixelsPerFrame = 1 << 19;
    // How many times a texture was left out because its first copy had to wait.
    std::uint64_t Deferrals() const { return deferrals; }
    // `image` is already the copy of `texture` as it is now (what was painted into it): the
    // next Get gives it without copying the pixels again. Not counted as an upload.
    void Adopt(const engine::Texture2DPtr& texture, std::unique_ptr<SdlImage> image);
    // Frees copies whose texture is gone.
    void Sweep();
    void Clear() { entries.clear(); }

    std::uint64_t Uploads() const { return uploads; }
    std::size_t Size() const { return entries.size(); }

  private:
    struct Entry {
        std::weak_ptr<engine::Texture2D> source;
        std::unique_ptr<SdlImage> image;
        std::uint64_t version = 0;
    };
    bool Upload(const engine::Texture2D& t, Entry& e);

    SDL_Renderer* renderer;
    bool keepPixels;
    std::unordered_map<const engine::Texture2D*, Entry> entries;
    std::uint64_t uploads = 0;
    std::shared_ptr<const SdlDeferral> deferral = SdlDeferral::Never();
    long long copiedThisFrame = 0;
    std::uint64_t deferrals = 0;
};

} // namespace platform
