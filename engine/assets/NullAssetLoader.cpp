/*
 * Finds the logical size of an SVG or PNG file without drawing it. LoadTexture reads the whole
 * file, picks the format by its first bytes and hands them to PngSize or SvgSize. Both report
 * failure through the returned Size, which LoadTexture logs before giving an invalid texture. The
 * SVG side is a small scanner that walks the prolog and the root tag's attributes and stops there,
 * with helpers for numbers, lengths and the viewBox.
 */
#include "engine/assets/NullAssetLoader.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Largest side accepted, in pixels, for both formats; a side of exactly this size still passes.
constexpr int kMaxSide = 16384;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A decimal number (sign, digits, fraction, exponent) at `s[i]`, without the locale's help.
bool ParseNumber(const std::string& s, std::size_t& i, double& out) {
    // Works on a copy of the position, so `i` and `out` are untouched on failure.
    std::size_t j = i;
    double sign = 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) sign = s[j++] == '-' ? -1 : 1;
    double v = 0;
    bool digits = false;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
        v = v * 10 + (s[j++] - '0');
        digits = true;
    }
    if (j < s.size() && s[j] == '.') {
        ++j;
        double scale = 0.1;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            v += (s[j++] - '0') * scale;
            scale /= 10;
            digits = true;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, while "." and "-" do
    // not.
    if (!digits) return false;
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        // The exponent is read ahead with its own index and taken only if digits follow. In "2em"
        // the "e" is therefore left for the unit.
        std::size_t k = j + 1;
        int esign = 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) esign = s[k++] == '-' ? -1 : 1;
        int e = 0;
        bool edigits = false;
        // The bound on e keeps it from overflowing: the largest value that still takes a digit is
        // 399, which gives at most 3999.
        while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])) && e < 400) {
            e = e * 10 + (s[k++] - '0');
            edigits = true;
        }
        if (edigits) {
            v *= std::pow(10.0, esign * e);
            j = k;
        }
    }
    out = sign * v;
    i = j;
    return true;
}

// A length attribute in CSS pixels; false for relative units (%, em) and garbage.
bool ParseLength(const std::string& s, double& out) {
    std::size_t i = 0;
    while (i < s.size() && IsSpace(s[i]))
        ++i;
    double v;
    if (!ParseNumber(s, i, v)) return false;
    std::string unit;
    // The unit must touch the number: "12px" is read, but "12 px" ends up with an empty unit and
    // leftover text, which is refused below.
    while (i < s.size() && !IsSpace(s[i]))
        unit += char(std::tolower(static_cast<unsigned char>(s[i++])));
    while (i < s.size() && IsSpace(s[i]))
        ++i;
    if (i != s.size()) return false;
    double k;
    if (unit.empty() || unit == "px")
        k = 1;
    else if (unit == "pt")
        k = 96.0 / 72.0;
    else if (unit == "pc")
        k = 16;
    else if (unit == "in")
        k = 96;
    else if (unit == "cm")
        k = 96 / 2.54;
    else if (unit == "mm")
        k = 96 / 25.4;
    else
        return false;
    // Absolute units are scaled at 96 pixels to the inch, so "2in" gives 192 and "72pt" gives 96.
    out = v * k;
    return true;
}

bool ParseViewBox(const std::string& s, double& w, double& h) {
    double v[4];
    std::size_t i = 0;
    for (int n = 0; n < 4; ++n) {
        while (i < s.size() && (IsSpace(s[i]) || s[i] == ','))
            ++i;
        if (!ParseNumber(s, i, v[n])) return false;
    }
    while (i < s.size() && (IsSpace(s[i]) || s[i] == ','))
        ++i;
    // Exactly four numbers are allowed, so a fifth one or a unit makes the whole viewBox
    // malformed. The first two, the origin, do not affect the size.
    if (i != s.size()) return false;
    w = v[2];
    h = v[3];
    return true;
}

bool StartsWith(const std::string& s, std::size_t at, const char* prefix) {
    // `at` must not lie beyond the end of `s`, or compare throws; a text shorter than the prefix
    // simply does not match.
    return s.compare(at, std::strlen(prefix), prefix) == 0;
}

NullAssetLoader::Size Fail(std::string why) {
    NullAssetLoader::Size s;
    // `ok` keeps its default of false, so setting the reason is enough to mark the failure.
    s.error = std::move(why);
    return s;
}

int ToSide(double v) {
    // Rounds to the nearest pixel, halves away from zero: 12.5 gives 13.
    return int(std::lround(v));
}

} // namespace

NullAssetLoader::Size NullAssetLoader::SvgSize(const std::string& text) {
    std::size_t i = 0;
    // A UTF-8 byte order mark is not white space to IsSpace, so it is stepped over here.
    if (StartsWith(text, 0, "\xEF\xBB\xBF")) i = 3;
    // Skip the prolog: declarations, comments, processing instructions.
    for (;;) {
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        if (i >= text.size()) return Fail("no <svg> element");
        // Comments are tested before other "<!" declarations because they share that start and may
        // hold a '>' that does not end them.
        if (StartsWith(text, i, "<!--")) {
            std::size_t end = text.find("-->", i + 4);
            if (end == std::string::npos) return Fail("unterminated comment");
            i = end + 3;
        } else if (StartsWith(text, i, "<?") || StartsWith(text, i, "<!")) {
            std::size_t end = text.find('>', i);
            if (end == std::string::npos) return Fail("unterminated declaration");
            i = end + 1;
        } else {
            break;
        }
    }
    // The character after "<svg" must end the name, so that an element such as "<svgfoo>" is not
    // taken for the root.
    if (!StartsWith(text, i, "<svg") || i + 4 >= text.size() ||
        !(IsSpace(text[i + 4]) || text[i + 4] == '>' || text[i + 4] == '/'))
        return Fail("the root element is not <svg>");
    i += 4;

    std::string width, height, viewBox;
    bool haveW = false, haveH = false, haveVB = false;
    for (;;) {
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        if (i >= text.size()) return Fail("unterminated <svg> tag");
        if (text[i] == '>' || text[i] == '/') break;
        std::size_t nameStart = i;
        while (i < text.size() && !IsSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/')
            ++i;
        std::string attr = text.substr(nameStart, i - nameStart);
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        if (i >= text.size() || text[i] != '=') return Fail("attribute \"" + attr + "\" has no value");
        ++i;
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\''))
            return Fail("attribute \"" + attr + "\" is not quoted");
        char quote = text[i++];
        // The value runs to the matching quote, so a '>' or '/' inside it does not end the tag.
        std::size_t end = text.find(quote, i);
        if (end == std::string::npos) return Fail("attribute \"" + attr + "\" is not closed");
        std::string value = text.substr(i, end - i);
        i = end + 1;
        if (attr == "width")
            width = value, haveW = true;
        else if (attr == "height")
            height = value, haveH = true;
        else if (attr == "viewBox")
            viewBox = value, haveVB = true;
    }

    double w = 0, h = 0, vbW = 0, vbH = 0;
    // A side that is absent, relative such as "100%", or not positive counts as not given, and the
    // viewBox may fill in for it.
    bool okW = haveW && ParseLength(width, w) && w > 0;
    bool okH = haveH && ParseLength(height, h) && h > 0;
    bool okVB = haveVB && ParseViewBox(viewBox, vbW, vbH) && vbW > 0 && vbH > 0;
    // A viewBox that is present but unusable fails the drawing even when width and height are
    // good.
    if (haveVB && !okVB) return Fail("malformed viewBox \"" + viewBox + "\"");
    Size s;
    if (okW && okH) {
        s.width = ToSide(w);
        s.height = ToSide(h);
    } else if (okVB) {
        // A single given side keeps the viewBox's proportions.
        if (okW)
            s.width = ToSide(w), s.height = ToSide(w * vbH / vbW);
        else if (okH)
            s.height = ToSide(h), s.width = ToSide(h * vbW / vbH);
        else
            s.width = ToSide(vbW), s.height = ToSide(vbH);
    } else {
        return Fail("no usable width/height or viewBox on <svg>");
    }
    // Checked after rounding, so a side of 0.4, which becomes 0, is refused too.
    if (s.width < 1 || s.height < 1 || s.width > kMaxSide || s.height > kMaxSide)
        return Fail("implausible size " + std::to_string(s.width) + "x" + std::to_string(s.height));
    s.ok = true;
    return s;
}

NullAssetLoader::Size NullAssetLoader::PngSize(const std::string& bytes) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width and height at 4 each.
    if (bytes.size() < 24 || bytes.compare(0, 8, signature, 8) != 0) return Fail("not a PNG file");
    if (bytes.compare(12, 4, "IHDR") != 0) return Fail("PNG without an IHDR header");
    auto be32 = [&](std::size_t at) {
        // PNG stores numbers with the high byte first: 0, 0, 1, 0 reads as 256. Going through
        // uint8_t stops bytes of 128 and above from being sign-extended where char is signed.
        return (std::uint32_t(std::uint8_t(bytes[at])) << 24) |
               (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
    };
    std::uint32_t w = be32(16), h = be32(20);
    // The range is checked while the values are unsigned, so the casts to int below cannot change
    // them.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        return Fail("implausible size " + std::to_string(w) + "x" + std::to_string(h));
    Size s;
    s.width = int(w);
    s.height = int(h);
    s.ok = true;
    return s;
}

Texture2DPtr NullAssetLoader::LoadTexture(const std::string& path, const ColourSubstitution& substitution) {
    // Binary mode keeps line-end bytes as they are, which the PNG signature check relies on.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("cannot open art file \"" + path + "\"");
        return Texture2D::CreateInvalid(path);
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The content decides, not the file extension; whatever does not start like a PNG is read as
    // SVG.
    bool png = bytes.size() >= 8 && bytes.compare(0, 4, "\x89PNG", 4) == 0;
    Size size = png ? PngSize(bytes) : SvgSize(bytes);
    if (!size.ok) {
        Log::Error("cannot read art file \"" + path + "\": " + size.error);
        return Texture2D::CreateInvalid(path);
    }
    return Texture2D::CreateExternal(size.width, size.height, path, substitution);
}

} // namespace engine
