/*
 * Turns the bytes of a picture file into packed RGBA rows. Decode runs in stages, each able to
 * refuse with a reason: KindOf looks at the leading bytes, PeekSize reads the dimensions with the
 * parser for that kind, the pixel count is held against the caller's limit, and only then does
 * SDL_image decode. The decoded surface must have the size the header gave before its rows are
 * copied out. The parsers rely on KindOf having matched the start of the file, so they don't check
 * it again.
 */
#include "platform/sdl/art/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform {
namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The 24 bytes needed are 8 of signature, 4 of length, 4 of type and 4 each for width and height.
// Sizes above 0x7fffffff are refused because they would not fit an int.
bool PngSize(const std::uint8_t* b, std::size_t n, int& w, int& h) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (n < 24 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    const std::uint32_t pw = BigEndian32(b + 16), ph = BigEndian32(b + 20);
    if (pw == 0 || ph == 0 || pw > 0x7fffffff || ph > 0x7fffffff) return false;
    w = int(pw);
    h = int(ph);
    return true;
}

// Walks the marker segments from just after the two-byte start marker until a frame header gives
// the size. Running out of bytes first, or finding something other than 0xff where a marker should
// begin, gives false.
bool JpegSize(const std::uint8_t* b, std::size_t n, int& w, int& h) {
    std::size_t i = 2;
    while (i + 4 <= n) {
        if (b[i] != 0xff) return false;
        const std::uint8_t marker = b[i + 1];
        // Extra 0xff bytes may pad the space before a marker, so step one byte and look again.
        if (marker == 0xff) {
            ++i;
            continue;
        }
        const std::size_t length = (std::size_t(b[i + 2]) << 8) | b[i + 3];
        // Start of frame (any of them but the DHT, JPG and DAC markers that share the range).
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            // The frame header holds marker (2 bytes), length (2), sample precision (1), height
            // (2) and width (2), so 9 bytes are needed, and height comes before width.
            if (i + 9 > n) return false;
            h = (int(b[i + 5]) << 8) | b[i + 6];
            w = (int(b[i + 7]) << 8) | b[i + 8];
            return w > 0 && h > 0;
        }
        // The length counts its own two bytes but not the marker's: a segment of length 16 moves i
        // on by 18. Anything below 2 cannot be a real length.
        if (length < 2) return false;
        i += 2 + length;
    }
    return false;
}

bool PpmSize(const std::uint8_t* b, std::size_t n, int& w, int& h) {
    // "P6", then width, height and the largest value, with blanks and # comments between.
    std::size_t i = 2;
    long values[2] = {0, 0};
    for (long& v : values) {
        // Repeats because blanks and comments may alternate; the newline that ends a comment is
        // skipped as a blank on the next round.
        for (;;) {
            while (i < n && (b[i] == ' ' || b[i] == '\n' || b[i] == '\r' || b[i] == '\t'))
                ++i;
            if (i < n && b[i] == '#') {
                while (i < n && b[i] != '\n')
                    ++i;
                continue;
            }
            break;
        }
        if (i >= n || b[i] < '0' || b[i] > '9') return false;
        // Stopping once v reaches 1000000 keeps a long run of digits from overflowing; the check
        // after the loop then refuses the picture.
        while (i < n && b[i] >= '0' && b[i] <= '9' && v < 1000000)
            v = v * 10 + (b[i++] - '0');
    }
    if (values[0] <= 0 || values[1] <= 0 || values[0] >= 1000000 || values[1] >= 1000000) return false;
    w = int(values[0]);
    h = int(values[1]);
    return true;
}

} // namespace

SdlImageDecoder::Kind SdlImageDecoder::KindOf(const std::uint8_t* b, std::size_t n) {
    static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n >= 8 && std::memcmp(b, png, 8) == 0) return Kind::Png;
    if (n >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff) return Kind::Jpeg;
    if (n >= 3 && b[0] == 'P' && b[1] == '6' && (b[2] == ' ' || b[2] == '\n' || b[2] == '\r' || b[2] == '\t'))
        return Kind::Ppm;
    return Kind::Unknown;
}

bool SdlImageDecoder::PeekSize(Kind kind, const std::uint8_t* b, std::size_t n, int& w, int& h) {
    switch (kind) {
    case Kind::Png:
        return PngSize(b, n, w, h);
    case Kind::Jpeg:
        return JpegSize(b, n, w, h);
    case Kind::Ppm:
        return PpmSize(b, n, w, h);
    case Kind::Unknown:
        break;
    }
    return false;
}

bool SdlImageDecoder::Decode(const std::uint8_t* bytes, std::size_t size, std::size_t maxPixels, int& width,
                             int& height, std::vector<std::uint8_t>& rgba, std::string& error) {
    // Emptied first so that a refused picture leaves no old pixels behind; width and height are
    // written only on success.
    rgba.clear();
    const Kind kind = KindOf(bytes, size);
    if (kind == Kind::Unknown) {
        error = "not a PNG, JPEG or PPM picture";
        return false;
    }
    int w = 0, h = 0;
    if (!PeekSize(kind, bytes, size, w, h)) {
        error = "the picture's header is damaged";
        return false;
    }
    if (std::size_t(w) * std::size_t(h) > maxPixels) {
        error = "the picture is " + std::to_string(w) + "x" + std::to_string(h) + ", larger than allowed";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, int(size));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    // SDL_image picks its loader by this name, and its PNM loader is the one that reads PPM.
    const char* type = kind == Kind::Png ? "PNG" : kind == Kind::Jpeg ? "JPG" : "PNM";
    // The 1 has the library close rw whether or not decoding succeeds.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, type);
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    // Most pictures come as RGBA or RGB already: those are copied as they are, without a
    // converted copy of the whole picture in between.
    SDL_Surface* converted = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32 && loaded->format->format != SDL_PIXELFORMAT_RGB24) {
        converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!converted) {
            error = SDL_GetError();
            return false;
        }
    }
    const bool rgb = converted->format->format == SDL_PIXELFORMAT_RGB24;
    // The copy below steps by the header's w and h, so a smaller surface would be read past its
    // end.
    bool ok = converted->w == w && converted->h == h;
    if (!ok) {
        error = "the picture is not the size its header gives";
    } else {
        width = w;
        height = h;
        const std::size_t row = std::size_t(w) * 4;
        rgba.resize(row * std::size_t(h));
        for (int y = 0; y < h; ++y) {
            const auto* from =
                static_cast<const std::uint8_t*>(converted->pixels) + std::size_t(y) * converted->pitch;
            std::uint8_t* to = rgba.data() + std::size_t(y) * row;
            if (!rgb) {
                std::memcpy(to, from, row);
                continue;
            }
            // RGB24 has no alpha, so each pixel grows from 3 bytes to 4 and is made opaque.
            for (int x = 0; x < w; ++x, from += 3, to += 4) {
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
                to[3] = 255;
            }
        }
    }
    SDL_FreeSurface(converted);
    return ok;
}

} // namespace platform
