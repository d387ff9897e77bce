#include "engine/physics/BroadPhase2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A box covering more cells than this is tested on its own.
constexpr std::int64_t kMaxCellsPerBox = 16;
// Cell numbers stay well inside 32 bits; far-out boxes share the edge cells, which costs
// time, never correctness.
constexpr float kCellLimit = 1 << 30;

std::int32_t CellIndex(float v, float cell) {
    return std::int32_t(std::clamp(std::floor(v / cell), -kCellLimit, kCellLimit));
}

std::uint64_t CellKey(std::int32_t x, std::int32_t y) {
    return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(y);
}
} // namespace

float BroadPhase2D::ChooseCellSize(const std::vector<Bounds2D>& boxes) {
    scratch.clear();
    for (const Bounds2D& b : boxes)
        scratch.push_back(std::max(b.size().x, b.size().y));
    auto mid = scratch.begin() + std::ptrdiff_t(scratch.size() / 2);
    std::nth_element(scratch.begin(), mid, scratch.end());
    // A cell half as large again as the typical box keeps most boxes in one to four cells
    // (measured best between 1 and 3 times); points and slivers still need cells of some size.
    return std::max(*mid * 1.5f, 1e-3f);
}

BroadPhase2D::CellRange BroadPhase2D::CellsOf(const Bounds2D& b, float cell) const {
    return {CellIndex(b.min().x, cell), CellIndex(b.min().y, cell), CellIndex(b.max().x, cell),
            CellIndex(b.max().y, cell)};
}

void BroadPhase2D::FindPairs(const std::vector<Bounds2D>& boxes, std::vector<std::pair<int, int>>& out) {
    const int n = int(boxes.size());
    if (n < 2) return;
    const float cell = ChooseCellSize(boxes);
    ranges.resize(std::size_t(n));
    entries.clear();
    large.clear();
    for (int i = 0; i < n; ++i) {
        CellRange r = CellsOf(boxes[std::size_t(i)], cell);
        ranges[std::size_t(i)] = r;
        std::int64_t cells = (std::int64_t(r.x1) - r.x0 + 1) * (std::int64_t(r.y1) - r.y0 + 1);
        if (cells > kMaxCellsPerBox) {
            large.push_back(i);
            continue;
        }
        for (std::int32_t x = r.x0; x <= r.x1; ++x)
            for (std::int32_t y = r.y0; y <= r.y1; ++y)
                entries.push_back({CellKey(x, y), i});
    }
    // Counting sort into about two buckets per entry; a bucket may hold several cells.
    int bits = 4;
    while ((std::size_t(1) << bits) < entries.size() * 2)
        ++bits;
    const std::size_t buckets = std::size_t(1) << bits;
    auto bucketOf = [bits](std::uint64_t cell) {
        return std::size_t((cell * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    };
    bucketStart.assign(buckets + 1, 0);
    for (const Entry& e : entries)
        ++bucketStart[bucketOf(e.cell) + 1];
    for (std::size_t b = 0; b < buckets; ++b)
        bucketStart[b + 1] += bucketStart[b];
    bucketed.resize(entries.size());
    for (const Entry& e : entries)
        bucketed[bucketStart[bucketOf(e.cell)]++] = e;
    // After the scatter each bucket's start has moved on to its end.
    for (std::size_t b = 0, start = 0; b < buckets; ++b) {
        const std::size_t end = bucketStart[b];
        for (std::size_t p = start; p < end; ++p)
            for (std::size_t q = p + 1; q < end; ++q) {
                const Entry &ep = bucketed[p], &eq = bucketed[q];
                if (ep.cell != eq.cell) continue;
                const CellRange &a = ranges[std::size_t(ep.box)], &c = ranges[std::size_t(eq.box)];
                // Boxes sharing several cells meet in each; only the first shared cell reports.
                if (CellKey(std::max(a.x0, c.x0), std::max(a.y0, c.y0)) != ep.cell) continue;
                if (boxes[std::size_t(ep.box)].Intersects(boxes[std::size_t(eq.box)]))
                    out.emplace_back(ep.box, eq.box);
            }
        start = end;
    }

    for (std::size_t li = 0; li < large.size(); ++li) {
        const int l = large[li];
        for (int j = 0; j < n; ++j) {
            if (j == l) continue;
            // Two large boxes meet once, from the earlier one in the large list.
            bool otherLarge = std::binary_search(large.begin(), large.end(), j);
            if (otherLarge && j < l) continue;
            if (boxes[std::size_t(l)].Intersects(boxes[std::size_t(j)]))
                out.emplace_back(std::min(l, j), std::max(l, j));
        }
    }
}

} // namespace engine
