/*
 * Turns four vertices and six indices into the box, angle and flip of a single copy, or refuses
 * them. Corners are told apart by texture coordinates, not by their order in the list, and the
 * shape is then measured from the positions of those corners. `q` is written only after every test
 * has passed, so a refusal leaves it as it was.
 */
#include "platform/sdl/compositor/SdlQuad.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

bool SdlQuad::From(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx, SdlQuad& q) {
    if (v.size() != 4 || idx.size() != 6) return false;
    float u0 = 1e30f, u1 = -1e30f, t0 = 1e30f, t1 = -1e30f;
    for (const SDL_Vertex& p : v) {
        u0 = std::min(u0, p.tex_coord.x);
        u1 = std::max(u1, p.tex_coord.x);
        t0 = std::min(t0, p.tex_coord.y);
        t1 = std::max(t1, p.tex_coord.y);
    }
    if (!(u1 > u0) || !(t1 > t0)) return false;
    const float um = (u0 + u1) / 2, tm = (t0 + t1) / 2;
    const SDL_Vertex* corner[4] = {}; // top-left, top-right, bottom-right, bottom-left of the picture
    for (const SDL_Vertex& p : v) {
        bool right = p.tex_coord.x > um, low = p.tex_coord.y > tm;
        // With coordinates from 0 to 1 the middle is 0.5, so (1, 0) is right and not low: slot 1.
        // Four vertices that never meet in a slot fill all four, so no pointer read below is null.
        int k = low ? (right ? 2 : 3) : (right ? 1 : 0);
        if (corner[k]) return false;
        corner[k] = &p;
    }
    for (const SDL_Vertex& p : v)
        if (std::memcmp(&p.color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    const SDL_FPoint tl = corner[0]->position, tr = corner[1]->position, br = corner[2]->position,
                     bl = corner[3]->position;
    const float ax = tr.x - tl.x, ay = tr.y - tl.y, bx = bl.x - tl.x, by = bl.y - tl.y;
    const float w = std::hypot(ax, ay), h = std::hypot(bx, by);
    if (!(w > 0) || !(h > 0)) return false;
    if (std::fabs(tl.x + br.x - tr.x - bl.x) > 0.5f || std::fabs(tl.y + br.y - tr.y - bl.y) > 0.5f)
        return false;
    // The dot product is w * h times the cosine of the corner, so the limit is the same for small
    // and large quads.
    if (std::fabs(ax * bx + ay * by) > 1e-3f * w * h) return false; // skewed: not a rectangle
    // With y downwards an unmirrored quad has a positive cross product. A mirrored one has its top
    // edge reversed before the angle is taken, because the flip applies before the turn.
    const bool mirrored = ax * by - ay * bx < 0;
    const float dx = mirrored ? -ax : ax, dy = mirrored ? -ay : ay;
    const float cx = (tl.x + br.x) / 2, cy = (tl.y + br.y) / 2;
    q.box = {cx - w / 2, cy - h / 2, w, h};
    // Float noise in an upright quad must not turn it into a rotated copy.
    double angle = double(std::atan2(dy, dx)) * 180.0 / 3.14159265358979;
    if (std::fabs(angle) < 1e-3) angle = 0;
    q.angle = angle;
    q.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // Half a turn of a mirrored picture is a picture mirrored the other way up.
    if (mirrored && std::fabs(std::fabs(angle) - 180) < 1e-3) {
        q.angle = 0;
        q.flip = SDL_FLIP_VERTICAL;
    }
    q.u0 = u0;
    q.u1 = u1;
    q.v0 = t0;
    q.v1 = t1;
    q.color = v[0].color;
    return true;
}

} // namespace platform
