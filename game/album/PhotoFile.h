#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// One photo of the album as it lies in the folder: named as the camera names its files,
// "screen_<width>x<height>_<number>.<png|jpg|ppm|raw>".
struct PhotoFile {
    std::string name;
    std::string path;
    int width = 0;
    int height = 0;
    long long number = 0;
    std::string extension;
    // The file's modification time in nanoseconds: the album's order, and what tells a
    // thumbnail made before the photo was replaced.
    std::int64_t modified = 0;

    // The largest picture the album takes (a name may say anything).
    static constexpr int kMaxSide = 4096;

    // Fills name, width, height, number and extension from a file name the camera would give;
    // false for any other name.
    static bool Parse(std::string_view fileName, PhotoFile& out);
    // The same photo, also after it was listed again (a new photo under an old name is not).
    bool SameAs(const PhotoFile& other) const { return name == other.name && modified == other.modified; }
};

} // namespace game
