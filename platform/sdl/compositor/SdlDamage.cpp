/*
 * Works out which rectangles of the target must be painted again when one draw list follows
 * another. Between pairs equal commands of both lists by hash and then by full comparison, keeps
 * the longest run of pairs still in order, and hands the places of the rest to Add. Add holds the
 * rectangles in a short list, trading extra pixels against extra passes. Settle then widens that
 * list for commands the painter can't clip exactly, so it belongs after Between and before
 * painting. There is no state here beyond the caller's vector.
 */
#include "platform/sdl/compositor/SdlDamage.h"

#include <algorithm>
#include <unordered_map>

#include "platform/sdl/compositor/SdlDrawList.h"
#include "platform/sdl/compositor/SdlPainter.h"

namespace platform {

namespace {
constexpr std::size_t kMaxRegions = 12;
// What painting one more region costs beyond its pixels (walking the list), in pixels.
constexpr long long kRegionCost = 4096;

long long AreaOf(const SDL_Rect& r) {
    return (long long)r.w * r.h;
}
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
// Merging costs the area the union adds; a little extra area is cheaper than another pass.
long long Waste(const SDL_Rect& a, const SDL_Rect& b) {
    // Negative when the two overlap by more than the union adds, since the shared pixels are
    // subtracted twice.
    return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b);
}

// Indices of the longest strictly increasing run (not contiguous) of `seq`.
std::vector<char> LongestIncreasing(const std::vector<long>& seq) {
    // tailValue[k] is the smallest value that can end an increasing run of k + 1 elements, and
    // tailIndex[k] is its place in seq. Both stay sorted by run length, which is what lets
    // lower_bound find the run each element extends.
    std::vector<long> tailValue, tailIndex;
    std::vector<long> before(seq.size(), -1);
    for (std::size_t i = 0; i < seq.size(); ++i) {
        auto it = std::lower_bound(tailValue.begin(), tailValue.end(), seq[i]);
        const std::size_t k = std::size_t(it - tailValue.begin());
        before[i] = k > 0 ? tailIndex[k - 1] : -1;
        if (k == tailValue.size()) {
            tailValue.push_back(seq[i]);
            tailIndex.push_back(long(i));
        } else {
            tailValue[k] = seq[i];
            tailIndex[k] = long(i);
        }
    }
    // Walks the links back from the end of the longest run, flagging its members. For {2, 0, 1, 3}
    // the flags are {0, 1, 1, 1}: the 2 is replaced by 0 as the best run of one.
    std::vector<char> keep(seq.size(), 0);
    for (long i = tailIndex.empty() ? -1 : tailIndex.back(); i >= 0; i = before[std::size_t(i)])
        keep[std::size_t(i)] = 1;
    return keep;
}
} // namespace

long long SdlDamage::Area(const std::vector<SDL_Rect>& regions) {
    long long a = 0;
    for (const SDL_Rect& r : regions)
        a += AreaOf(r);
    return a;
}

void SdlDamage::Add(std::vector<SDL_Rect>& regions, const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    SDL_Rect r = rect;
    // The scan starts over after each merge, because the grown rectangle may now be worth joining
    // with one it passed before. Two 10x10 squares 90 pixels apart merge (1100 <= 200 + 4096); two
    // 100x100 squares 200 apart don't (40000 > 24096).
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const SDL_Rect& e = regions[i];
            // Two regions become one when painting the union costs no more than painting
            // both (their overlap twice).
            if (AreaOf(Union(e, r)) <= AreaOf(e) + AreaOf(r) + kRegionCost) {
                r = Union(e, r);
                regions.erase(regions.begin() + long(i));
                merged = true;
                break;
            }
        }
    }
    regions.push_back(r);
    while (regions.size() > kMaxRegions) {
        std::size_t bi = 0, bj = 1;
        // -1 means no pair yet. That works because pairs that Add left separate waste more than
        // kRegionCost, so a real waste is positive.
        long long best = -1;
        for (std::size_t i = 0; i < regions.size(); ++i)
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                long long w = Waste(regions[i], regions[j]);
                if (best < 0 || w < best) {
                    best = w;
                    bi = i;
                    bj = j;
                }
            }
        SDL_Rect u = Union(regions[bi], regions[bj]);
        // The later index goes first, so that bi still points at its own region.
        regions.erase(regions.begin() + long(bj));
        regions.erase(regions.begin() + long(bi));
        Add(regions, u);
    }
}

std::vector<SDL_Rect> SdlDamage::Between(const SdlDrawList& prev, const SdlDrawList& next) {
    std::vector<SDL_Rect> regions;
    if (prev.Width() != next.Width() || prev.Height() != next.Height()) {
        regions.push_back({0, 0, next.Width(), next.Height()});
        return regions;
    }
    const std::size_t np = prev.Commands().size(), nn = next.Commands().size();
    std::unordered_multimap<std::uint64_t, std::size_t> byHash;
    byHash.reserve(np);
    for (std::size_t i = 0; i < np; ++i)
        byHash.emplace(prev.Hash(i), i);
    std::vector<char> used(np, 0);
    std::vector<long> matchedPrev; // per matched next command, in next's order
    std::vector<std::size_t> matchedNext;
    for (std::size_t j = 0; j < nn; ++j) {
        auto range = byHash.equal_range(next.Hash(j));
        long best = -1;
        // Takes the lowest unused twin, so that repeated identical commands pair up in order. Same
        // has the last word because different commands may share a hash.
        for (auto it = range.first; it != range.second; ++it)
            if (!used[it->second] && (best < 0 || long(it->second) < best) &&
                SdlDrawList::Same(prev, it->second, next, j))
                best = long(it->second);
        if (best < 0) {
            Add(regions, next.Commands()[j].bounds);
            continue;
        }
        used[std::size_t(best)] = 1;
        matchedPrev.push_back(best);
        matchedNext.push_back(j);
    }
    // A matched pair that changed places with others in the order draws differently where
    // they overlap: only the longest run in order counts as unchanged.
    const std::vector<char> inOrder = LongestIncreasing(matchedPrev);
    for (std::size_t k = 0; k < matchedPrev.size(); ++k) {
        if (inOrder[k]) continue;
        // Giving the old command back as unused makes the loop below add its former place too.
        used[std::size_t(matchedPrev[k])] = 0;
        Add(regions, next.Commands()[matchedNext[k]].bounds);
    }
    for (std::size_t i = 0; i < np; ++i)
        if (!used[i]) Add(regions, prev.Commands()[i].bounds);
    return regions;
}

void SdlDamage::Settle(std::vector<SDL_Rect>& regions, const SdlDrawList& list, const SdlPainter& painter) {
    for (bool grew = true; grew;) {
        grew = false;
        for (const SdlDrawCommand& c : list.Commands()) {
            if (painter.ClipsExactly(c)) continue;
            for (std::size_t i = 0; i < regions.size(); ++i) {
                if (!Overlap(regions[i], c.bounds) || Inside(c.bounds, regions[i])) continue;
                SDL_Rect u = Union(regions[i], c.bounds);
                // Add may merge and reorder regions, so both loops are left and the scan restarts
                // from the first command.
                regions.erase(regions.begin() + long(i));
                Add(regions, u);
                grew = true;
                break;
            }
            if (grew) break;
        }
    }
}

} // namespace platform
