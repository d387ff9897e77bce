/*
 * Turns photo files into pixels, thumbnails and textures. LoadPhoto reads and decodes a file;
 * LoadThumbnail reuses a kept PNG or shrinks the full photo and saves the result; ToTexture makes
 * the final texture. A PhotoPicture holds four bytes a pixel with its rows the other way up from a
 * Texture2D, so rows are flipped wherever one becomes the other. The functions here share no state
 * of their own beyond the installed decoder and the files.
 */
#include "game/album/PhotoPictures.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/render/ImageDecoder.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/SmallFile.h"

namespace game {

using namespace engine;

namespace {

// In nanoseconds, the unit of PhotoFile::modified, so the two compare directly. A file that cannot
// be examined gives -1, which is older than any photo dated from 1970 on.
std::int64_t FileTime(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return -1;
    return std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// Works on a copy, because LoadThumbnail still returns the unflipped pixels after encoding the
// flipped ones.
std::vector<std::uint8_t> FlipRows(const std::vector<std::uint8_t>& rgba, int width, int height) {
    std::vector<std::uint8_t> flipped(rgba.size());
    const std::size_t row = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + std::size_t(height - 1 - y) * row, rgba.data() + std::size_t(y) * row,
                    row);
    return flipped;
}

} // namespace

bool PhotoPictures::Decode(const std::string& bytes, const std::string& extension, int width, int height,
                           PhotoPicture& out, std::string& error) {
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    if (extension == "raw") {
        // Raw photos have no header: the name gives the size, and the bytes must fill it.
        if (bytes.size() != pixels * 3) {
            error = "it has " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(pixels * 3);
            return false;
        }
        out.width = width;
        out.height = height;
        out.rgba.resize(pixels * 4);
        for (std::size_t i = 0; i < pixels; ++i) {
            // Three colour bytes become four, with the alpha set to opaque.
            std::memcpy(&out.rgba[i * 4], &bytes[i * 3], 3);
            out.rgba[i * 4 + 3] = 255;
        }
        return true;
    }
    ImageDecoder* decoder = ImageDecoder::Installed();
    if (!decoder) {
        error = "no picture decoder";
        return false;
    }
    int w = 0, h = 0;
    if (!decoder->Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), pixels, w, h,
                         out.rgba, error))
        return false;
    // The size in the name is what the rest of the album counts on, so a picture of another size
    // is refused and its pixels are dropped.
    if (w != width || h != height) {
        error = "it is " + std::to_string(w) + "x" + std::to_string(h) + ", not the size its name gives";
        out.rgba.clear();
        return false;
    }
    out.width = w;
    out.height = h;
    return true;
}

bool PhotoPictures::LoadPhoto(const PhotoFile& photo, PhotoPicture& out, std::string& error) {
    std::string bytes;
    if (!SmallFile::Read(photo.path, kMaxFileBytes, bytes, error)) return false;
    return Decode(bytes, photo.extension, photo.width, photo.height, out, error);
}

// Both sides must be at least 1, as PhotoFile::Parse ensures, because they are divisors here.
void PhotoPictures::ThumbnailSize(int width, int height, int& thumbWidth, int& thumbHeight) {
    // The tighter of the two limits decides, which keeps the proportions. The 1 in the list stops
    // a small photo from being enlarged.
    const float scale =
        std::min({1.f, float(kThumbWidth) / float(width), float(kThumbHeight) / float(height)});
    // Rounded to the nearest pixel but never to none: a side of 1 at a scale of 0.1 gives int(0.6)
    // = 0, which is raised to 1.
    thumbWidth = std::max(1, int(float(width) * scale + 0.5f));
    thumbHeight = std::max(1, int(float(height) * scale + 0.5f));
}

// Averages the area of the source that each new pixel covers, counting partly covered pixels by
// their share. From 5 columns to 2, each new one covers 2.5: the first takes columns 0 and 1 whole
// and half of column 2, the second the other half and columns 3 and 4.
PhotoPicture PhotoPictures::Shrink(const PhotoPicture& source, int width, int height) {
    PhotoPicture out;
    out.width = width;
    out.height = height;
    out.rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    const double sx = double(source.width) / width, sy = double(source.height) / height;
    std::vector<double> sum(4);
    for (int y = 0; y < height; ++y) {
        const double y0 = y * sy, y1 = (y + 1) * sy;
        for (int x = 0; x < width; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx;
            std::fill(sum.begin(), sum.end(), 0.0);
            double area = 0;
            // The test against the source's height matters when rounding puts y1 slightly beyond
            // the last row; the columns are guarded the same way.
            for (int v = int(y0); v < source.height && v < y1; ++v) {
                const double cover = std::min(y1, double(v + 1)) - std::max(y0, double(v));
                for (int u = int(x0); u < source.width && u < x1; ++u) {
                    const double weight = cover * (std::min(x1, double(u + 1)) - std::max(x0, double(u)));
                    const std::uint8_t* p = &source.rgba[(std::size_t(v) * source.width + u) * 4];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p[c] * weight;
                    area += weight;
                }
            }
            std::uint8_t* q = &out.rgba[(std::size_t(y) * width + x) * 4];
            for (int c = 0; c < 4; ++c)
                q[c] = std::uint8_t(std::clamp(sum[c] / std::max(area, 1e-9) + 0.5, 0.0, 255.0));
        }
    }
    return out;
}

PhotoPictures::Thumbnail PhotoPictures::LoadThumbnail(const PhotoFile& photo, const std::string& thumbPath) {
    Thumbnail result;
    int tw = 0, th = 0;
    ThumbnailSize(photo.width, photo.height, tw, th);
    // A kept thumbnail counts only when it is newer than the photo and is a sound picture of
    // the right size: anything else is made again.
    if (FileTime(thumbPath) >= photo.modified) {
        // These errors stay local: a bad thumbnail says nothing about the photo, so the code goes
        // on to make a new one.
        std::string bytes, error;
        PhotoPicture kept;
        if (SmallFile::Read(thumbPath, kMaxFileBytes, bytes, error) &&
            Decode(bytes, "png", tw, th, kept, error)) {
            result.picture = std::move(kept);
            return result;
        }
    }
    PhotoPicture full;
    // Only a failure of the photo itself marks it as damaged; trouble with saving the thumbnail
    // further down does not.
    if (!LoadPhoto(photo, full, result.error)) {
        result.photoDamaged = true;
        return result;
    }
    result.picture = Shrink(full, tw, th);
    result.made = true;
    // Flipped for the texture's row order, so that the PNG, decoded on a later visit, has the same
    // rows as the picture returned now.
    Texture2D texture(tw, th, FlipRows(result.picture.rgba, tw, th));
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    // From here on a failure only fills keptError. The picture is already in the result and can be
    // shown.
    if (png.empty()) {
        result.keptError = "it could not be encoded";
    } else if (!AtomicFile::Write(thumbPath,
                                  std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                                  result.keptError)) {
        if (result.keptError.empty()) result.keptError = "it could not be written";
    }
    return result;
}

Texture2DPtr PhotoPictures::ToTexture(PhotoPicture&& picture, const std::string& name) {
    // Turned upside down in place: a full photo is 2 MB, and a copy would be another two.
    const std::size_t row = std::size_t(picture.width) * 4;
    // Swaps rows from the outside in. With 540 rows that is 270 swaps; with an odd number the
    // middle row stays where it is.
    for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.rgba.begin() + std::ptrdiff_t(std::size_t(top) * row),
                         picture.rgba.begin() + std::ptrdiff_t(std::size_t(top + 1) * row),
                         picture.rgba.begin() + std::ptrdiff_t(std::size_t(bottom) * row));
    auto texture = std::make_shared<Texture2D>(picture.width, picture.height, std::move(picture.rgba));
    texture->name = name;
    // A moved-from vector has no promised content, so it is emptied to leave the caller's picture
    // in a known state.
    picture.rgba.clear();
    return texture;
}

} // namespace game
