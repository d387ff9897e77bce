/*
 * Works out what a label shows and how much room it takes. Widths come from the measurer held in
 * the current UiState, else from a character-count estimate. Fit turns the rect and font sizes
 * into pixels and hands them to FitText, while the preferred sizes stay in canvas units and ignore
 * the rect.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/locale/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiState.h"

namespace engine {
namespace {

// Calls fn at least once: empty text is one empty line, and a trailing newline adds another.
template <class F> void ForEachLine(const std::string& text, F&& fn) {
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        fn(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) return;
        start = nl + 1;
    }
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Without a font: an average glyph is a little over half the size wide.
class Estimate : public TextMeasurer {
  public:
    float MeasureWidth(const std::string& line, int size, bool bold) const override {
        return float(CodePoints(line)) * float(size) * (bold ? 0.6f : 0.55f);
    }
};
const Estimate estimate;
const TextMeasurer& Measuring() {
    const TextMeasurer* installed = Text::Measurer();
    return installed ? *installed : estimate;
}
} // namespace

Text::Text() {
    color = Color::FromBytes(50, 50, 50);
}

void Text::SetMeasurer(const TextMeasurer* measurer) {
    UiState::Current().measurer = measurer;
}
const TextMeasurer* Text::Measurer() {
    return UiState::Current().measurer;
}

const std::string& Text::shownText() const {
    return translate ? Localization::Translate(text) : text;
}

int Text::MinFontSize() const {
    if (minFontSize > 0) return std::min(minFontSize, fontSize);
    // Rounded up: size 14 gives 9.8, so 10.
    return std::max(1, int(std::ceil(float(fontSize) * 0.7f)));
}

TextFitRequest Text::FitRequest(float canvasScale) const {
    TextFitRequest r;
    // Rounded to whole pixels, at least 1: 14 at scale 1.5 is 21.
    r.fontSize = std::max(1, int(std::lround(float(fontSize) * canvasScale)));
    r.minFontSize = std::max(1, int(std::lround(float(MinFontSize()) * canvasScale)));
    // Without a rect the box stays 0 by 0.
    if (const RectTransform* rt = rectTransform()) {
        const Vector2 size = rt->size();
        r.width = size.x * canvasScale;
        r.height = size.y * canvasScale;
    }
    r.bold = bold();
    r.lineSpacing = lineSpacing;
    return r;
}

TextLayout Text::Fit(float canvasScale, const TextMeasurer* measurer) const {
    return FitText(shownText(), FitRequest(canvasScale), measurer ? *measurer : Measuring());
}

float Text::preferredWidth() const {
    float widest = 0;
    ForEachLine(shownText(), [&](const std::string& line) {
        // Measured at the full fontSize, neither shrunk nor wrapped.
        widest = std::max(widest, Measuring().MeasureWidth(line, fontSize, bold()));
    });
    return widest;
}

float Text::preferredHeight() const {
    int lines = 0;
    ForEachLine(shownText(), [&](const std::string&) { ++lines; });
    return float(lines) * Measuring().LineHeight(fontSize, bold()) * lineSpacing;
}

} // namespace engine
