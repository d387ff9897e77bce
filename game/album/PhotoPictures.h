#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/album/PhotoFile.h"

namespace game {

// A picture in memory: RGBA bytes, rows top to bottom.
struct PhotoPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Reading photos and their thumbnails from files. Everything here but ToTexture runs on the
// album's worker threads: it touches files and pixels only, never the scene.
class PhotoPictures {
  public:
    // A thumbnail fits this box, keeping the photo's shape.
    static constexpr int kThumbWidth = 320;
    static constexpr int kThumbHeight = 180;
    static constexpr std::size_t kMaxFileBytes = std::size_t(64) << 20;

    // The photo's pixels; false with the reason when the file is not a picture of the size
    // its name gives (damaged, cut short, or something else under a photo's name).
    static bool LoadPhoto(const PhotoFile& photo, PhotoPicture& out, std::string& error);

    struct Thumbnail {
        PhotoPicture picture;
        bool photoDamaged = false; // the photo itself would not decode: nothing to show
        std::string error;
        bool made = false;     // made from the photo now (the kept one was missing, damaged or old)
        std::string keptError; // a thumbnail was made but could not be kept on disk
    };
    // The thumbnail kept at `thumbPath` when it is sound and newer than the photo; otherwise
    // one is made from the photo and kept there for the next time.
    static Thumbnail LoadThumbnail(const PhotoFile& photo, const std::string& thumbPath);

    static void ThumbnailSize(int width, int height, int& thumbWidth, int& thumbHeight);
    // An area average: every source pixel counts for its share of the pixel it falls in.
    static PhotoPicture Shrink(const PhotoPicture& source, int width, int height);
    // A texture for the scene (rows bottom to top, as textures run). Any thread: it touches
    // nothing but the picture.
    static engine::Texture2DPtr ToTexture(PhotoPicture&& picture, const std::string& name);

  private:
    static bool Decode(const std::string& bytes, const std::string& extension, int width, int height,
                       PhotoPicture& out, std::string& error);
};

} // namespace game
