#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// One picture the renderer draws. With a software renderer its pixels stay on the CPU as
// ARGB8888 with the colour already multiplied by the alpha (what blending, scaling and turning
// all want), and are painted directly; with a GPU renderer they live in a texture. Alongside
// come the facts the frame optimiser uses: an id that changes whenever the pixels do, whether
// every pixel is opaque, whether it is one colour throughout, and per row the columns that are
// not fully transparent.
class SdlImage {
  public:
    // Takes ownership of `surface` (straight alpha, any format). `keepPixels`: keep them for
    // the software painter (a texture is then made only if something asks for one); otherwise
    // upload and free them. Null (with an error in SDL_GetError) when no texture could be made.
    static std::unique_ptr<SdlImage> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                                 bool keepPixels);
    // RGBA bytes with rows bottom to top, as the engine keeps them.
    static std::unique_ptr<SdlImage> FromEngineRows(SDL_Renderer* renderer, int width, int height,
                                                    const std::uint8_t* rgba, bool keepPixels);
    // Takes ownership of an ARGB8888 `surface` already premultiplied (a painted frame, opaque):
    // nothing is converted, only looked over.
    static std::unique_ptr<SdlImage> FromPremultiplied(SDL_Renderer* renderer, SDL_Surface* surface,
                                                       bool keepPixels);
    // Whether a renderer paints on the CPU, so pictures should keep their pixels there.
    static bool KeepsPixels(SDL_Renderer* renderer);

    ~SdlImage();
    SdlImage(const SdlImage&) = delete;
    SdlImage& operator=(const SdlImage&) = delete;

    // New pixels of the same size (rows bottom to top); gives the picture a new id.
    bool UpdateFromEngineRows(const std::uint8_t* rgba);

    int Width() const { return width; }
    int Height() const { return height; }

    // A picture may hold only a part of a larger one (what holds any of a drawing, or what a
    // large drawing shows on screen): its pixels are `part` of a fullWidth x fullHeight picture
    // that is transparent elsewhere. A whole picture is its own part.
    void SetPart(int fullWidth, int fullHeight, const SDL_Rect& part);
    bool IsPart() const { return isPart; }
    int FullWidth() const { return isPart ? fullWidth : width; }
    int FullHeight() const { return isPart ? fullHeight : height; }
    SDL_Rect Part() const { return isPart ? part : SDL_Rect{0, 0, width, height}; }
    std::uint64_t Id() const { return id; }
    bool Opaque() const { return opaque; }
    bool Solid() const { return solid; }
    // The one colour (straight alpha) of a solid picture.
    SDL_Color SolidColor() const { return solidColor; }
    // Premultiplied ARGB8888 rows top to bottom, or null when the pixels went to a texture.
    const SDL_Surface* Pixels() const { return surface; }
    // Columns [first, end) of row y holding any alpha; first == end for an empty row.
    int RowFirst(int y) const { return int(spans[std::size_t(y) * 2]); }
    int RowEnd(int y) const { return int(spans[std::size_t(y) * 2 + 1]); }

    // Half the size each way (rounded up), each pixel the average of the four it covers: what
    // a drawing shown at a fraction of its size is sampled from (a part's halving is the part
    // of the halved whole). Null without kept pixels.
    std::unique_ptr<SdlImage> Halved() const;

    // The picture as a texture of `renderer` (made from the kept pixels on first use).
    SDL_Texture* Texture(SDL_Renderer* renderer);
    // Frees a texture made from kept pixels (they stay); the next Texture() makes it again.
    void ReleaseTexture();

  private:
    SdlImage() = default;
    // Takes an ARGB8888 surface; `premultiplied` says what it holds already.
    static std::unique_ptr<SdlImage> Make(SDL_Renderer* renderer, SDL_Surface* argb, bool keepPixels,
                                          bool premultiplied);
    void Analyse();
    bool Upload(SDL_Renderer* renderer);

    SDL_Surface* surface = nullptr; // premultiplied while kept; straight only until uploaded
    SDL_Texture* texture = nullptr;
    SDL_Renderer* textureOwner = nullptr;
    int width = 0, height = 0;
    std::uint64_t id = 0;
    bool opaque = false;
    bool solid = false;
    bool kept = false; // the surface stays, premultiplied
    bool isPart = false;
    int fullWidth = 0, fullHeight = 0;
    SDL_Rect part{0, 0, 0, 0};
    SDL_Color solidColor{0, 0, 0, 0};
    std::vector<std::uint32_t> spans;
};

} // namespace platform
