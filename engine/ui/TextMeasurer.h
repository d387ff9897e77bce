#pragma once
#include <string>

namespace engine {

// Installed by the platform (its font) so layouts can ask how wide a text is. Widths are in
// the same units as fontSize (canvas units for UI text).
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual float MeasureWidth(const std::string& utf8, int fontSize, bool bold) const = 0;
    // The advance from one line to the next.
    virtual float LineHeight(int fontSize, bool /*bold*/) const { return float(fontSize) * 1.15f; }
};

} // namespace engine
