#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextFit.h"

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

// A text label inside its rect. `text` is the English wording; the label shows it in the
// player's language (shownText). The platform renderer draws it with its font at fontSize
// canvas units (times the canvas scale in pixels), shrunk and then wrapped to fit its rect
// (see FitText).
class Text : public Graphic {
  public:
    Text();

    std::string text;
    // Off for labels that carry data (a number, a timer, a text already translated).
    bool translate = true;
    int fontSize = 14;
    // The smallest size the label shrinks to before it wraps; 0: 70 % of fontSize.
    int minFontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;

    bool bold() const { return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic; }
    // What the player reads: the text in the current language, or as it stands when not translated.
    const std::string& shownText() const;
    int MinFontSize() const;
    // The box and sizes in pixels at a canvas scale (the rect's own size: scaling up the
    // hierarchy, a pop-in, does not re-fit the label).
    TextFitRequest FitRequest(float canvasScale) const;
    // Lines and size as drawn, measured by `measurer` (the installed one, else an estimate).
    TextLayout Fit(float canvasScale, const TextMeasurer* measurer = nullptr) const;
    // Width of the widest line and height of all lines, canvas units: measured by the
    // installed TextMeasurer, else estimated from the number of characters.
    float preferredWidth() const;
    float preferredHeight() const;

    // Texts draw no mesh; the renderer draws them from these fields.
    void PopulateMesh(UIMesh& mesh) const override { mesh.Clear(); }

    // The running engine's; not owned (the app keeps it alive longer than the engine). Null
    // restores the estimate.
    static void SetMeasurer(const TextMeasurer* measurer);
    static const TextMeasurer* Measurer();
};

} // namespace engine
