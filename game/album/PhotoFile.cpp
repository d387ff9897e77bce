/*
 * Recognises the camera's file names and takes them apart by their separators, checking every
 * piece before anything is written out. A name that fails at any point leaves the caller's
 * PhotoFile untouched.
 */
#include "game/album/PhotoFile.h"

#include <charconv>

namespace game {
namespace {

// Digits only (no sign, no blanks), as the camera writes them.
bool Number(std::string_view text, long long& value) {
    // Twelve digits always fit a long long, so the conversion below cannot overflow.
    if (text.empty() || text.size() > 12) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

} // namespace

bool PhotoFile::Parse(std::string_view fileName, PhotoFile& out) {
    constexpr std::string_view kStart = "screen_";
    if (fileName.substr(0, kStart.size()) != kStart) return false;
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view extension = fileName.substr(dot + 1);
    if (extension != "png" && extension != "jpg" && extension != "ppm" && extension != "raw") return false;
    // The start holds no dot, so the dot lies behind it and the length cannot wrap below zero.
    const std::string_view middle = fileName.substr(kStart.size(), dot - kStart.size());
    const std::size_t x = middle.find('x');
    const std::size_t underscore = middle.find('_');
    // For "960x540_12" the x is at 3 and the underscore at 7, which gives 960, 540 and 12. A
    // second underscore ends up in the number and fails there.
    if (x == std::string_view::npos || underscore == std::string_view::npos || underscore < x) return false;
    long long width = 0, height = 0, number = 0;
    if (!Number(middle.substr(0, x), width) || !Number(middle.substr(x + 1, underscore - x - 1), height) ||
        !Number(middle.substr(underscore + 1), number))
        return false;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
    // The path and the modification time are not in the name, so the caller fills them.
    out.name = std::string(fileName);
    out.width = int(width);
    out.height = int(height);
    out.number = number;
    out.extension = std::string(extension);
    return true;
}

} // namespace game
