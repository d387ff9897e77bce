/*
 * Moves RGBA pixels to and from image files through SDL_image. Encode writes into memory by way of
 * an SDL_RWops whose callbacks act on a VectorSink, the output vector paired with a write
 * position; SavePng and LoadFile let the library open the path itself. Both writers lend the
 * caller's pixels to SDL through Wrap instead of copying them. Encode logs a failure and returns
 * an empty vector, while the other two hand the reason back in error.
 */
#include "platform/sdl/art/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace platform {
namespace {

// SDL has no growing memory stream; the encoders only write forward, so this one is enough.
struct VectorSink {
    std::vector<std::uint8_t>* out;
    Sint64 pos;
};

Sint64 SinkSize(SDL_RWops* rw) {
    return Sint64(static_cast<VectorSink*>(rw->hidden.unknown.data1)->out->size());
}
// Moving past the end is accepted, and the vector grows only at the next write. A target before
// the start gives -1 and leaves the position as it was.
Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s->pos : Sint64(s->out->size());
    if (base + offset < 0) return -1;
    s->pos = base + offset;
    return s->pos;
}
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
// Overwrites what lies at the position and grows the vector only for the part beyond its end: 4
// bytes written at position 10 of 12 make it 14 long. The result counts objects, not bytes, as SDL
// expects.
size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    size_t n = size * count;
    if (std::size_t(s->pos) + n > s->out->size()) s->out->resize(std::size_t(s->pos) + n);
    std::memcpy(s->out->data() + s->pos, data, n);
    s->pos += Sint64(n);
    return count;
}
int SinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// The surface borrows the pixels, so they must outlive it, and freeing it leaves them alone. Rows
// must be packed, width * 4 bytes apart.
SDL_Surface* Wrap(int width, int height, const std::uint8_t* rgba) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}
} // namespace

std::vector<std::uint8_t> SdlImageCodec::Encode(Format format, int width, int height,
                                                const std::uint8_t* rgba, int jpegQuality) {
    std::vector<std::uint8_t> out;
    SDL_Surface* s = Wrap(width, height, rgba);
    SDL_RWops* rw = SDL_AllocRW();
    if (!s || !rw) {
        engine::Log::Error(std::string("cannot encode an image: ") + SDL_GetError());
        if (s) SDL_FreeSurface(s);
        if (rw) SDL_FreeRW(rw);
        return out;
    }
    VectorSink sink{&out, 0};
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    // The 1 has the library close rw, which frees it through SinkClose, so it must not be freed
    // again below.
    int rc = format == Format::Png ? IMG_SavePNG_RW(s, rw, 1) : IMG_SaveJPG_RW(s, rw, 1, jpegQuality);
    SDL_FreeSurface(s);
    if (rc != 0) {
        engine::Log::Error(std::string("cannot encode an image: ") + IMG_GetError());
        // A failed encoder may already have written part of a file, and callers know failure by
        // the empty result.
        out.clear();
    }
    return out;
}

bool SdlImageCodec::SavePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
                            std::string& error) {
    SDL_Surface* s = Wrap(width, height, rgba);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) error = IMG_GetError();
    return rc == 0;
}

bool SdlImageCodec::LoadFile(const std::string& path, int& width, int& height,
                             std::vector<std::uint8_t>& rgba, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!conv) {
        error = SDL_GetError();
        return false;
    }
    width = conv->w;
    height = conv->h;
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    // Copied row by row because a surface's pitch may be larger than width * 4, while rgba is
    // packed.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + std::size_t(y) * std::size_t(width) * 4,
                    static_cast<std::uint8_t*>(conv->pixels) + std::size_t(y) * std::size_t(conv->pitch),
                    std::size_t(width) * 4);
    SDL_FreeSurface(conv);
    return true;
}

} // namespace platform
