#pragma once
#include <string>
#include <vector>

namespace engine {

class TextMeasurer;

// A label's box and sizes, all in the measurer's units (pixels for the renderer).
struct TextFitRequest {
    int fontSize = 14;
    int minFontSize = 14;
    float width = 0, height = 0;
    bool bold = false;
    float lineSpacing = 1;
};

struct TextLayout {
    int fontSize = 0;
    std::vector<std::string> lines;
    bool shrunk = false;  // drawn below its font size
    bool wrapped = false; // lines broken that the text does not break itself
    // False when even the minimum size, wrapped, leaves a line wider than the box (a word
    // cut between letters) or the lines taller than it.
    bool fits = true;
};

// How a label fits its box: at its font size on its own lines when they fit; else shrunk to
// about the size that holds its lines (widths taken as growing in step with the size), down to
// the minimum; else wrapped at spaces, at the largest size from the font size down to the
// minimum at which the wrapped lines fit. When nothing fits it
// is wrapped at the minimum, words too wide cut between letters, and `fits` is false.
TextLayout FitText(const std::string& text, const TextFitRequest& request, const TextMeasurer& measurer);

} // namespace engine
