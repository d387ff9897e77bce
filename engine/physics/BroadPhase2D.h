#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Bounds2D.h"

namespace engine {

// Finds the intersecting boxes among many without testing every box against every other.
// Boxes go into a uniform grid whose cell is about the size of a typical box; only boxes
// sharing a cell are tested, and a pair is reported from one cell only (the first cell
// both cover). Cells are hashed into buckets filled by a counting sort, so a step is linear
// in the boxes plus the pairs found, whatever the layout's size. Boxes much larger than a
// cell are tested against all the others directly instead of filling many cells.
class BroadPhase2D {
  public:
    // Appends (i, j) with i < j for every two boxes of `boxes` that intersect. Every box must be
    // finite (see Bounds2D::IsFinite).
    void FindPairs(const std::vector<Bounds2D>& boxes, std::vector<std::pair<int, int>>& out);

  private:
    struct CellRange {
        std::int32_t x0, y0, x1, y1;
    };
    struct Entry {
        std::uint64_t cell;
        int box;
    };
    float ChooseCellSize(const std::vector<Bounds2D>& boxes);
    CellRange CellsOf(const Bounds2D& b, float cell) const;

    // Kept between steps so a frame does not allocate.
    std::vector<float> scratch;
    std::vector<CellRange> ranges;
    std::vector<Entry> entries;
    std::vector<Entry> bucketed; // entries grouped by bucket, in box order within each
    std::vector<std::uint32_t> bucketStart;
    std::vector<int> large;
};

} // namespace engine
