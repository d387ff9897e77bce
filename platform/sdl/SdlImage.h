#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// One picture the renderer draws. With a software renderer its pixels stay on the CPU
// (ARGB8888, straight alpha) and are painted directly; with a GPU renderer they live in a
// texture. Alongside come the facts the frame optimiser uses: an id that changes whenever
// the pixels do, whether every pixel is opaque, whether it is one colour throughout, and per
// row the columns that are not fully transparent.
class SdlImage {
  public:
    // Takes ownership of `surface`. `keepPixels`: keep them for the software painter (a
    // texture is then made only if something asks for one); otherwise upload and free them.
    // Null (with an error in SDL_GetError) when no texture could be made.
    static std::unique_ptr<SdlImage> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                                 bool keepPixels);
    // RGBA bytes with rows bottom to top, as the engine keeps them.
    static std::unique_ptr<SdlImage> FromEngineRows(SDL_Renderer* renderer, int width, int height,
                                                    const std::uint8_t* rgba, bool keepPixels);
    // Whether a renderer paints on the CPU, so pictures should keep their pixels there.
    static bool KeepsPixels(SDL_Renderer* renderer);

    ~SdlImage();
    SdlImage(const SdlImage&) = delete;
    SdlImage& operator=(const SdlImage&) = delete;

    // New pixels of the same size (rows bottom to top); gives the picture a new id.
    bool UpdateFromEngineRows(const std::uint8_t* rgba);

    int Width() const { return width; }
    int Height() const { return height; }
    std::uint64_t Id() const { return id; }
    bool Opaque() const { return opaque; }
    bool Solid() const { return solid; }
    SDL_Color SolidColor() const { return solidColor; }
    // ARGB8888 rows top to bottom, or null when the pixels went to a texture.
    const SDL_Surface* Pixels() const { return surface; }
    // Columns [first, end) of row y holding any alpha; first == end for an empty row.
    int RowFirst(int y) const { return int(spans[std::size_t(y) * 2]); }
    int RowEnd(int y) const { return int(spans[std::size_t(y) * 2 + 1]); }

    // The kept pixels with their colour already multiplied by their alpha, which is what
    // scaling and turning interpolate (made on first use); null without kept pixels.
    const std::uint32_t* Premultiplied() const;

    // Half the size each way (rounded up), each pixel the average of the four it covers: what
    // a drawing shown at a fraction of its size is sampled from. Null without kept pixels.
    std::unique_ptr<SdlImage> Halved() const;

    // The picture as a texture of `renderer` (made from the kept pixels on first use).
    SDL_Texture* Texture(SDL_Renderer* renderer);
    // Frees a texture made from kept pixels (they stay); the next Texture() makes it again.
    void ReleaseTexture();
    void SetScaleMode(SDL_ScaleMode mode) { scaleMode = mode; }

  private:
    SdlImage() = default;
    void Analyse();
    bool Upload(SDL_Renderer* renderer);

    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* textureOwner = nullptr;
    int width = 0, height = 0;
    std::uint64_t id = 0;
    bool opaque = false;
    bool solid = false;
    SDL_Color solidColor{0, 0, 0, 0};
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    std::vector<std::uint32_t> spans;
    mutable std::vector<std::uint32_t> premultiplied;
};

} // namespace platform
