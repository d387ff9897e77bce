/*
 * Records a frame as commands in painting order and compares or trims such lists. Fill, Copy,
 * Transform and Geometry reject what can't show and pass the rest to Push, which cuts it to the
 * clip and the target size set by Reset, so Reset has to come first. Geometry commands refer to
 * shared vertex and index stores by offset, and the methods that shorten or copy the command list
 * have to keep those offsets valid. Same and Hash serve the comparison with another frame, and
 * FindVeil uses Same to spot a moving fade.
 */
#include "platform/sdl/compositor/SdlDrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/compositor/SdlImage.h"

namespace platform {

namespace {
// `out` may be the same object as `a` or `b`, as in Limit: all four edges are read before it is
// written. Rectangles that merely touch give false and an empty `out`.
bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    out = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    return out.w > 0 && out.h > 0;
}

bool Covers(const SDL_Rect& outer, int w, int h) {
    return outer.x <= 0 && outer.y <= 0 && outer.x + outer.w >= w && outer.y + outer.h >= h;
}

// Multiplies two channels as fractions of 255, rounded to nearest, so 255 leaves the other value
// as it is: 128 times 128 gives 16511 / 255 = 64.
Uint8 Times(Uint8 a, Uint8 b) {
    return Uint8((unsigned(a) * unsigned(b) + 127) / 255);
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A pixel box around points, one pixel more on each side for the painters' edge rounding.
SDL_Rect Around(const float* xs, const float* ys, std::size_t n) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (std::size_t i = 0; i < n; ++i) {
        x0 = std::min(x0, xs[i]);
        x1 = std::max(x1, xs[i]);
        y0 = std::min(y0, ys[i]);
        y1 = std::max(y1, ys[i]);
    }
    // Far-off geometry must not overflow the integer box.
    auto limit = [](float v) { return std::clamp(v, -1e8f, 1e8f); };
    // Points from x 10.2 to 20.5 give 9 to 22, so a width of 13. The limit keeps even the widest
    // box, about 2e8, within an int.
    const int ix0 = int(std::floor(limit(x0))) - 1, iy0 = int(std::floor(limit(y0))) - 1;
    const int ix1 = int(std::ceil(limit(x1))) + 1, iy1 = int(std::ceil(limit(y1))) + 1;
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// Folds bytes in one at a time, so their order matters; the product wraps at 64 bits. Add reads
// the raw bytes of a value, so it suits types without padding, such as the rectangle and colour
// hashed here.
struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T> void Add(const T& v) { Bytes(&v, sizeof v); }
};
} // namespace

void SdlDrawList::Reset(int w, int h) {
    width = w;
    height = h;
    // Clearing keeps the vectors' capacity, so a list reused for frame after frame seldom has to
    // allocate.
    commands.clear();
    vertices.clear();
    indices.clear();
}

// Without a clip the area is the whole target. A clip that covers the target leaves `clipped`
// false, so such a command compares equal to an unclipped one and can still count as covering
// everything in DropHidden and FindVeil.
bool SdlDrawList::Limit(const SDL_Rect* clip, SDL_Rect& area, bool& clipped) const {
    area = {0, 0, width, height};
    clipped = false;
    if (!clip) return width > 0 && height > 0;
    if (!Intersect(*clip, area, area)) return false;
    clipped = !Covers(*clip, width, height);
    return true;
}

// Stores the clip already cut to the target. On an 800x600 target, a full-size fill under the clip
// {700, 0, 200, 600} gets {700, 0, 100, 600} as both clip and bounds. A command with nothing left
// is dropped silently, which Geometry has to check for.
void SdlDrawList::Push(SdlDrawCommand c, const SDL_Rect& extent, const SDL_Rect* clip) {
    SDL_Rect area;
    if (!Limit(clip, area, c.clipped)) return;
    if (!Intersect(extent, area, c.bounds)) return;
    if (c.clipped) c.clip = area;
    commands.push_back(c);
}

void SdlDrawList::Fill(const SDL_Rect& r, SDL_Color color, const SDL_Rect* clip) {
    if (color.a == 0 || r.w <= 0 || r.h <= 0) return;
    SdlDrawCommand c;
    c.kind = SdlDrawCommand::Kind::Fill;
    c.blend = color.a != 255;
    c.color = color;
    c.dst = r;
    Push(c, r, clip);
}

void SdlDrawList::Copy(SdlImage& image, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod, bool linear,
                       const SDL_Rect* clip) {
    if (mod.a == 0 || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    // Every part of a one-colour picture looks alike, so `src` no longer matters. The fill carries
    // no image id, so two such pictures of equal colour match between frames.
    if (image.Solid()) {
        const SDL_Color s = image.SolidColor();
        Fill(dst, {Times(s.r, mod.r), Times(s.g, mod.g), Times(s.b, mod.b), Times(s.a, mod.a)}, clip);
        return;
    }
    SdlDrawCommand c;
    c.kind = SdlDrawCommand::Kind::Copy;
    c.blend = !(image.Opaque() && mod.a == 255);
    c.color = mod;
    c.image = &image;
    c.imageId = image.Id();
    c.src = src;
    c.dst = dst;
    // Sampling makes no difference at equal size. Setting one value keeps Same from reporting a
    // change when the caller's flag alone differs.
    c.linear = c.SameSizeCopy() || linear;
    Push(c, dst, clip);
}

void SdlDrawList::Transform(SdlImage& image, const SDL_Rect& src, const SDL_FRect& box, double angle,
                            SDL_RendererFlip flip, SDL_Color mod, bool linear, const SDL_Rect* clip) {
    // Written as !(x > 0) so that a NaN size is refused as well.
    if (mod.a == 0 || src.w <= 0 || src.h <= 0 || !(box.w > 0) || !(box.h > 0)) return;
    SdlDrawCommand c;
    c.kind = SdlDrawCommand::Kind::Transform;
    // An opaque picture shown upright replaces what is under it wherever it draws.
    c.blend = !(image.Opaque() && mod.a == 255 && angle == 0 && flip == SDL_FLIP_NONE);
    c.color = mod;
    c.image = &image;
    c.imageId = image.Id();
    c.src = src;
    c.box = box;
    c.angle = angle;
    c.flip = flip;
    c.linear = linear;
    // Screen y runs downwards, so a positive angle turns clockwise.
    const double rad = angle * 3.14159265358979323846 / 180.0;
    const float cs = float(std::cos(rad)), sn = float(std::sin(rad));
    const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    float xs[4], ys[4];
    // Corners relative to the centre, turned and moved back. A 100x50 box at the origin turned by
    // 90 degrees has its centre at (50, 25), and its top-left corner lands at about (75, -25).
    const float hx[4] = {-box.w / 2, box.w / 2, box.w / 2, -box.w / 2};
    const float hy[4] = {-box.h / 2, -box.h / 2, box.h / 2, box.h / 2};
    for (int i = 0; i < 4; ++i) {
        xs[i] = cx + hx[i] * cs - hy[i] * sn;
        ys[i] = cy + hx[i] * sn + hy[i] * cs;
    }
    Push(c, Around(xs, ys, 4), clip);
}

void SdlDrawList::Geometry(SdlImage* image, const SDL_Vertex* v, std::size_t n, const int* idx, std::size_t m,
                           bool linear, const SDL_Rect* clip) {
    if (n == 0 || m < 3) return;
    bool visible = false;
    for (std::size_t i = 0; i < n; ++i)
        visible = visible || v[i].color.a != 0;
    if (!visible) return;
    // One index out of range drops the whole call, since the stored indices are later used to look
    // up vertices.
    for (std::size_t i = 0; i < m; ++i)
        if (idx[i] < 0 || std::size_t(idx[i]) >= n) return;
    // Triangles without area (a particle at size 0) cover no pixel centre.
    double area = 0;
    for (std::size_t i = 0; i + 2 < m; i += 3) {
        const SDL_FPoint a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // The cross product is twice the triangle's area: (0,0), (10,0), (0,10) adds 100. One or
        // two indices left over after the last full triangle are ignored.
        area += std::fabs(double(b.x - a.x) * double(c.y - a.y) - double(c.x - a.x) * double(b.y - a.y));
    }
    if (!(area > 1e-3)) return;
    std::vector<float> xs(n), ys(n);
    for (std::size_t i = 0; i < n; ++i) {
        xs[i] = v[i].position.x;
        ys[i] = v[i].position.y;
    }
    SdlDrawCommand c;
    c.kind = SdlDrawCommand::Kind::Geometry;
    c.image = image;
    c.imageId = image ? image->Id() : 0;
    c.linear = linear;
    // The offsets are where the data will go if Push keeps the command. The indices are stored
    // unchanged, so they count from firstVertex and not from the start of the store.
    c.firstVertex = std::uint32_t(vertices.size());
    c.vertexCount = std::uint32_t(n);
    c.firstIndex = std::uint32_t(indices.size());
    c.indexCount = std::uint32_t(m);
    const std::size_t before = commands.size();
    Push(c, Around(xs.data(), ys.data(), n), clip);
    // Push dropped the command, so appending its vertices would leave data that no command refers
    // to.
    if (commands.size() == before) return;
    vertices.insert(vertices.end(), v, v + n);
    indices.insert(indices.end(), idx, idx + m);
}

void SdlDrawList::DropHidden() {
    // Searches from the top for the last covering command and stops at index 1, as the first
    // command has nothing beneath it.
    for (std::size_t k = commands.size(); k-- > 1;) {
        const SdlDrawCommand& c = commands[k];
        bool covers = false;
        if (c.kind == SdlDrawCommand::Kind::Fill || c.kind == SdlDrawCommand::Kind::Copy)
            covers = Covers(c.dst, width, height);
        else if (c.kind == SdlDrawCommand::Kind::Transform)
            // Every pixel whose centre lies in the box is drawn.
            covers = c.box.x <= 0 && c.box.y <= 0 && c.box.x + c.box.w >= float(width) &&
                     c.box.y + c.box.h >= float(height);
        if (!c.blend && covers && !c.clipped) {
            // The vertex and index stores stay whole, because the remaining commands still hold
            // offsets into them. A Mark taken before this no longer fits the shortened command
            // list.
            commands.erase(commands.begin(), commands.begin() + long(k));
            return;
        }
    }
}

void SdlDrawList::Rewind(const Mark& m) {
    // The minimum keeps a mark beyond the present end from growing the list with default commands.
    commands.resize(std::min(commands.size(), m.commands));
    vertices.resize(std::min(vertices.size(), m.vertices));
    indices.resize(std::min(indices.size(), m.indices));
}

void SdlDrawList::AssignRange(const SdlDrawList& other, std::size_t first, std::size_t count) {
    width = other.width;
    height = other.height;
    first = std::min(first, other.commands.size());
    count = std::min(count, other.commands.size() - first);
    commands.assign(other.commands.begin() + long(first), other.commands.begin() + long(first + count));
    // Copied whole, though the range may use little of them, so that the offsets in the copied
    // commands stay right.
    vertices = other.vertices;
    indices = other.indices;
}

SdlDrawList::Veil SdlDrawList::FindVeil(const SdlDrawList* before) const {
    auto isVeil = [&](const SdlDrawCommand& c) {
        return c.kind == SdlDrawCommand::Kind::Fill && c.blend && !c.clipped && Covers(c.dst, width, height);
    };
    auto area = [](const SdlDrawCommand& c) { return (long long)c.bounds.w * c.bounds.h; };
    // Compares by position in the list, so a run that moved to another index can count as changed
    // too. Without an earlier frame everything has changed.
    auto changed = [&](std::size_t first, std::size_t count) {
        for (std::size_t i = first; i < first + count; ++i)
            if (!before || i >= before->commands.size() || !Same(*this, i, *before, i)) return true;
        return false;
    };
    // Running sums: upTo[first] is the area painted beneath a run starting at `first`, with
    // overlapping commands counted once each.
    std::vector<long long> upTo(commands.size() + 1, 0); // area of the commands before each
    for (std::size_t i = 0; i < commands.size(); ++i)
        upTo[i + 1] = upTo[i] + area(commands[i]);
    long long after = 0;
    // Goes from the top down, with `after` the area painted above the present command. It can give
    // up at the first run that fails the limit, because further down `after` only grows and upTo
    // only shrinks. On a 1000x800 target with 1,200,000 pixels painted beneath, up to 600,000 may
    // follow the fade.
    for (std::size_t k = commands.size(); k-- > 0;) {
        if (!isVeil(commands[k])) {
            after += area(commands[k]);
            continue;
        }
        std::size_t first = k;
        while (first > 0 && isVeil(commands[first - 1]))
            --first;
        // A run at the very bottom has no picture beneath it to keep.
        if (first == 0) break;
        // What follows the fade is painted again over every step of it: worth it while that
        // is a fraction of what the kept picture saves painting.
        if (after > std::max((long long)width * height / 4, upTo[first] / 2)) break;
        // Only a fill that moves (a fader, also under a still ad) is worth it: a still one is
        // cheaper left to the damage regions.
        if (changed(first, k + 1 - first)) return {first, k + 1 - first};
        // A still run is skipped but counts as drawn above whatever run is found further down.
        for (std::size_t i = first; i <= k; ++i)
            after += area(commands[i]);
        k = first;
    }
    return {};
}

// Bounds are not compared: for targets of equal size they follow from the other fields. Pictures
// are told apart by id and not by pointer, so new pixels in the same object count as a change.
bool SdlDrawList::Same(const SdlDrawList& a, std::size_t i, const SdlDrawList& b, std::size_t j) {
    const SdlDrawCommand& x = a.commands[i];
    const SdlDrawCommand& y = b.commands[j];
    if (x.kind != y.kind || x.blend != y.blend || x.linear != y.linear || x.clipped != y.clipped ||
        x.imageId != y.imageId || !SameColor(x.color, y.color))
        return false;
    if (x.clipped && !SameRect(x.clip, y.clip)) return false;
    switch (x.kind) {
    case SdlDrawCommand::Kind::Fill:
        return SameRect(x.dst, y.dst);
    case SdlDrawCommand::Kind::Copy:
        return SameRect(x.src, y.src) && SameRect(x.dst, y.dst);
    case SdlDrawCommand::Kind::Transform:
        return SameRect(x.src, y.src) && x.box.x == y.box.x && x.box.y == y.box.y && x.box.w == y.box.w &&
               x.box.h == y.box.h && x.angle == y.angle && x.flip == y.flip;
    case SdlDrawCommand::Kind::Geometry:
        // Compares the contents, since equal triangles may sit at different offsets in the two
        // stores. The compare is bitwise, so 0.0 and -0.0 differ, which costs a repaint and
        // nothing worse.
        return x.vertexCount == y.vertexCount && x.indexCount == y.indexCount &&
               std::memcmp(&a.vertices[x.firstVertex], &b.vertices[y.firstVertex],
                           sizeof(SDL_Vertex) * x.vertexCount) == 0 &&
               std::memcmp(&a.indices[x.firstIndex], &b.indices[y.firstIndex], sizeof(int) * x.indexCount) ==
                   0;
    }
    return false;
}

// Commands that are Same on targets of equal size must hash alike, or SdlDamage::Between would
// miss the pair. Fields left out, such as src or angle, merely let different commands collide, and
// Same sorts those out.
std::uint64_t SdlDrawList::Hash(std::size_t i) const {
    const SdlDrawCommand& c = commands[i];
    Hasher h;
    h.Add(c.kind);
    h.Add(c.imageId);
    h.Add(c.color);
    h.Add(c.bounds);
    if (c.kind == SdlDrawCommand::Kind::Geometry) {
        h.Bytes(&vertices[c.firstVertex], sizeof(SDL_Vertex) * c.vertexCount);
        h.Bytes(&indices[c.firstIndex], sizeof(int) * c.indexCount);
    }
    return h.h;
}

} // namespace platform
