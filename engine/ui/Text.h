#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class TextMeasurer;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A text label inside its rect. The platform renderer draws it with its font at
// fontSize canvas units (times the canvas scale in pixels); lines break at '\n' only.
class Text : public Graphic {
  public:
    Text();

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;

    bool bold() const { return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic; }
    // Width of the widest line and height of all lines, canvas units: measured by the
    // installed TextMeasurer, else estimated from the number of characters.
    float preferredWidth() const;
    float preferredHeight() const;

    // Texts draw no mesh; the renderer draws them from these fields.
    void PopulateMesh(UIMesh& mesh) const override { mesh.Clear(); }

    // Not owned; null restores the estimate.
    static void SetMeasurer(const TextMeasurer* measurer);
    static const TextMeasurer* Measurer();
};

} // namespace engine
