#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/compositor/SdlDrawCommand.h"

namespace platform {

class SdlImage;

// A frame's drawing operations back to front, in target pixels. Adding an operation that
// cannot change a pixel (fully transparent, outside the target or its clip) adds nothing;
// opaque pictures at full alpha are copied without blending; a one-colour picture becomes a
// fill. Two lists can be compared command by command to find what changed between frames.
class SdlDrawList {
  public:
    void Reset(int width, int height);
    int Width() const { return width; }
    int Height() const { return height; }

    void Fill(const SDL_Rect& r, SDL_Color color, const SDL_Rect* clip = nullptr);
    void Copy(SdlImage& image, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod, bool linear,
              const SDL_Rect* clip = nullptr);
    void Transform(SdlImage& image, const SDL_Rect& src, const SDL_FRect& box, double angle,
                   SDL_RendererFlip flip, SDL_Color mod, bool linear, const SDL_Rect* clip = nullptr);
    // `image` may be null: the triangles are filled with their vertex colours.
    void Geometry(SdlImage* image, const SDL_Vertex* vertices, std::size_t vertexCount, const int* indices,
                  std::size_t indexCount, bool linear, const SDL_Rect* clip = nullptr);

    // Where the list ends now; Rewind takes back everything added since.
    struct Mark {
        std::size_t commands, vertices, indices;
    };
    Mark End() const { return {commands.size(), vertices.size(), indices.size()}; }
    void Rewind(const Mark& m);

    // This list becomes `count` commands of `other` from `first`.
    void AssignRange(const SdlDrawList& other, std::size_t first, std::size_t count);
    // A run of translucent fills over the whole target that differs from `before` (the last
    // frame): a fade, with only a little drawn after it (a banner, an ad). Everything before
    // it can be kept as one picture that the fills are blended over. `count` is 0 when there
    // is none.
    struct Veil {
        std::size_t first = 0, count = 0;
    };
    Veil FindVeil(const SdlDrawList* before) const;

    // Drops everything that a later opaque command covering the whole target hides (the
    // clear under a full-screen background, for one).
    void DropHidden();

    const std::vector<SdlDrawCommand>& Commands() const { return commands; }
    const std::vector<SDL_Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }

    // Whether command i of `a` and command j of `b` draw the same pixels wherever they draw.
    static bool Same(const SdlDrawList& a, std::size_t i, const SdlDrawList& b, std::size_t j);
    std::uint64_t Hash(std::size_t i) const;

  private:
    // Clip and target together; false when nothing is left.
    bool Limit(const SDL_Rect* clip, SDL_Rect& area, bool& clipped) const;
    void Push(SdlDrawCommand c, const SDL_Rect& extent, const SDL_Rect* clip);

    int width = 0, height = 0;
    std::vector<SdlDrawCommand> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

} // namespace platform
