#pragma once
#include <cstdint>
#include <vector>

namespace ImageMasking {

// The circular brush as one horizontal run per row, so a stamp fills runs instead of testing
// every offset of its square. Rows dy = -R .. R-1 cover dx with dx*dx + dy*dy <= R*R and
// -R <= dx <= R-1: the brush is one pixel shorter on its right and top sides, as painted
// strokes have always looked.
class CircleSpans {
  public:
    struct Span {
        int left;
        int right;
    };

    // Radii up to this keep a table; larger ones (only reachable by bypassing the size clamp)
    // compute the requested rows on each call so memory stays bounded by the canvas height.
    static constexpr int kMaxTableRadius = 1024;

    // Spans of rows dyMin .. dyMax (within -R .. R-1) of a circle of `radius` > 0; element
    // [dy - dyMin] is row dy. Valid until the next call.
    const Span* Rows(int radius, int dyMin, int dyMax);

  private:
    static Span RowSpan(int radius, int dy);

    int tableRadius = 0;
    std::vector<Span> table;
    std::vector<Span> scratch;
};

} // namespace ImageMasking
