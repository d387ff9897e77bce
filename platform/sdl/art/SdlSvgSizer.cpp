/*
 * Rewrites the root tag of an SVG text so that the drawing, or one window of it, fills a raster of
 * a given size. Both entry points end in Rewrite, which cuts the tag out, has ReadAttributes split
 * it, works out which box of the drawing to show from the viewBox or else the width and height,
 * and sets a new tag between the unchanged text before and after. It is plain string work without
 * shared state, and `out` is written only once nothing can fail any more.
 */
#include "platform/sdl/art/SdlSvgSizer.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace platform {

namespace {
struct Attribute {
    std::string name, value;
    // Kept so the value goes back in the same quotes: one that holds the other kind of quote stays
    // valid.
    char quote;
};

// Attributes of the root tag text between "<svg" and ">"; false when it does not parse.
bool ReadAttributes(const std::string& tag, std::vector<Attribute>& out) {
    std::size_t i = 0;
    const std::size_t n = tag.size();
    for (;;) {
        while (i < n && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        // A slash ends the list as the end of the text does; Rewrite looks for it again to keep a
        // self-closing root closed.
        if (i >= n || tag[i] == '/') return true;
        const std::size_t nameStart = i;
        while (i < n && tag[i] != '=' && !std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        Attribute a{tag.substr(nameStart, i - nameStart), {}, '"'};
        while (i < n && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        if (i >= n || tag[i] != '=') return false;
        ++i;
        while (i < n && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        if (i >= n || (tag[i] != '"' && tag[i] != '\'')) return false;
        const char quote = a.quote = tag[i++];
        const std::size_t end = tag.find(quote, i);
        if (end == std::string::npos) return false;
        a.value = tag.substr(i, end - i);
        i = end + 1;
        out.push_back(std::move(a));
    }
}

const std::string* Find(const std::vector<Attribute>& attrs, const char* name) {
    for (const Attribute& a : attrs)
        if (a.name == name) return &a.value;
    return nullptr;
}

// A length in pixels ("600" or "600px").
bool Pixels(const std::string* s, double& out) {
    if (!s || s->empty()) return false;
    char* end = nullptr;
    out = std::strtod(s->c_str(), &end);
    // Any other unit ("50%", "10cm") fails, and Rewrite then has only the viewBox to go by.
    return end != s->c_str() && (std::string(end).empty() || std::string(end) == "px") && out > 0 &&
           std::isfinite(out);
}

struct Window {
    int fullWidth, fullHeight, x, y, w, h;
};

// The root rewritten for a `width` x `height` raster of the whole drawing, or of `window`.
bool Rewrite(const std::string& svg, int width, int height, const Window* window, std::string& out) {
    if (width <= 0 || height <= 0) return false;
    const std::size_t open = svg.find("<svg");
    if (open == std::string::npos) return false;
    // A `>` inside a quoted value ends the tag too early, which leaves its quote open, so
    // ReadAttributes refuses the root.
    const std::size_t close = svg.find('>', open);
    if (close == std::string::npos) return false;
    const std::size_t attrsStart = open + 4;
    std::vector<Attribute> attrs;
    if (!ReadAttributes(svg.substr(attrsStart, close - attrsStart), attrs)) return false;
    double w = 0, h = 0, vx = 0, vy = 0, vw = 0, vh = 0;
    const std::string* viewBox = Find(attrs, "viewBox");
    bool hasViewBox = false;
    if (viewBox) {
        std::string v = *viewBox;
        for (char& c : v)
            if (c == ',') c = ' ';
        std::istringstream in(v);
        hasViewBox = bool(in >> vx >> vy >> vw >> vh) && vw > 0 && vh > 0;
    }
    const bool hasSize = Pixels(Find(attrs, "width"), w) && Pixels(Find(attrs, "height"), h);
    if (!hasSize && !hasViewBox) return false;
    // Equal to a thousandth: 600 x 300 passes with a viewBox of 100 x 50 (2 and 2), but not with
    // 100 x 51 (2 and 1.961, more than 0.002 apart).
    if (hasSize && hasViewBox && std::fabs(w / h - vw / vh) > 1e-3 * (w / h)) return false;
    std::string tag = "<svg";
    for (const Attribute& a : attrs) {
        if (a.name == "width" || a.name == "height" || a.name == "preserveAspectRatio") continue;
        // A viewBox that did not parse, or that a window replaces, is left out here because a new
        // one is added below; two would make the tag invalid XML.
        if (a.name == "viewBox" && (!hasViewBox || window)) continue;
        tag += " " + a.name + "=" + a.quote + a.value + a.quote;
    }
    if (window) {
        if (!hasViewBox) {
            vx = vy = 0;
            vw = w;
            vh = h;
        }
        // Drawing units per pixel of the whole raster. A viewBox "0 0 100 50" at 400 x 200 gives
        // 0.25 both ways, so the 100 x 80 window at (200, 40) becomes "50 10 25 20".
        const double sx = vw / window->fullWidth, sy = vh / window->fullHeight;
        std::ostringstream vb;
        // The default of six digits would round 12345.678 to 12345.7 and shift the window against
        // the whole raster.
        vb.precision(12);
        vb << vx + window->x * sx << " " << vy + window->y * sy << " " << window->w * sx << " "
           << window->h * sy;
        tag += " viewBox=\"" + vb.str() + "\"";
    } else if (!hasViewBox) {
        std::ostringstream vb;
        vb << "0 0 " << w << " " << h;
        tag += " viewBox=\"" + vb.str() + "\"";
    }
    tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
    const bool selfClosing = close > open && svg[close - 1] == '/';
    out = svg.substr(0, open) + tag + (selfClosing ? "/" : "") + svg.substr(close);
    return true;
}
} // namespace

bool SdlSvgSizer::Stretch(const std::string& svg, int width, int height, std::string& out) {
    return Rewrite(svg, width, height, nullptr, out);
}

bool SdlSvgSizer::Window(const std::string& svg, int fullWidth, int fullHeight, int x, int y, int w, int h,
                         std::string& out) {
    if (fullWidth <= 0 || fullHeight <= 0) return false;
    // `struct` is needed: inside this method plain `Window` names the method itself.
    const struct Window window { fullWidth, fullHeight, x, y, w, h };
    return Rewrite(svg, w, h, &window, out);
}

} // namespace platform
