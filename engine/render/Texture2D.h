#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ColourSubstitution.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture2D;
using Texture2DPtr = std::shared_ptr<Texture2D>;

// A CPU-side RGBA32 picture (row 0 is the bottom row, as texture coordinates run
// upwards). Backends upload it when `Version()` has changed since their last upload.
// Art loaded from files may hold no pixels at all (see CreateExternal): the backend
// rasterises it from `sourcePath` at the resolution it draws at.
class Texture2D {
  public:
    Texture2D(int width, int height);
    Texture2D(int width, int height, std::vector<std::uint8_t> rgba);

    // A picture of a logical size whose pixels stay with the backend; no w*h*4 buffer.
    static Texture2DPtr CreateExternal(int width, int height, std::string sourcePath,
                                       ColourSubstitution substitution = {});
    // What a failed load gives: 1x1, flagged invalid, so renderers draw nothing for it.
    static Texture2DPtr CreateInvalid(std::string name);

    // False for external art: its pixels cannot be read or written here.
    bool isReadable() const { return readable; }
    // False when loading failed.
    bool isValid() const { return valid; }

    int Width() const { return width; }
    int Height() const { return height; }

    // Raw RGBA bytes, 4 per pixel, rows bottom to top.
    const std::vector<std::uint8_t>& GetRawTextureData() const { return pixels; }
    std::vector<std::uint8_t>& RawData() { return pixels; }
    // Copies as many bytes as fit; returns false (and copies nothing) when the size differs.
    bool LoadRawTextureData(const std::uint8_t* data, std::size_t size);
    bool LoadRawTextureData(const std::vector<std::uint8_t>& data) {
        return LoadRawTextureData(data.data(), data.size());
    }
    // Marks the pixels changed so the next frame uploads them.
    void Apply() { ++version; }
    std::uint64_t Version() const { return version; }

    // Checked access; out-of-range reads give transparent black, writes are ignored.
    std::uint32_t GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, std::uint32_t rgba);

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
    std::string name;
    // Set for pictures loaded from art files: the backend rasterises the source itself,
    // with these colour swaps.
    std::string sourcePath;
    ColourSubstitution substitution;

    // PNG/JPEG bytes through the installed ImageEncoder; empty (and an error logged) when
    // there is none or the picture is not readable.
    std::vector<std::uint8_t> EncodeToPNG() const;
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

  private:
    struct External {};
    Texture2D(int width, int height, External);
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 1;
    bool readable = true;
    bool valid = true;
};

// Packs bytes as they lie in memory (r first) into the value GetPixel32 returns.
inline std::uint32_t PackRGBA(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16) | (std::uint32_t(a) << 24);
}

} // namespace engine
