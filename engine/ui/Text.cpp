#include "engine/ui/Text.h"

#include "engine/ui/TextMeasurer.h"

namespace engine {
namespace {
const TextMeasurer* installed = nullptr;

template <class F> void ForEachLine(const std::string& text, F&& fn) {
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        fn(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) return;
        start = nl + 1;
    }
}

int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

Text::Text() {
    color = Color::FromBytes(50, 50, 50);
}

void Text::SetMeasurer(const TextMeasurer* measurer) {
    installed = measurer;
}
const TextMeasurer* Text::Measurer() {
    return installed;
}

float Text::preferredWidth() const {
    float widest = 0;
    ForEachLine(text, [&](const std::string& line) {
        // Without a font: an average glyph is a little over half the size wide.
        float w = installed ? installed->MeasureWidth(line, fontSize, bold())
                            : float(CodePoints(line)) * float(fontSize) * (bold() ? 0.6f : 0.55f);
        widest = std::max(widest, w);
    });
    return widest;
}

float Text::preferredHeight() const {
    int lines = 0;
    ForEachLine(text, [&](const std::string&) { ++lines; });
    return float(lines) * float(fontSize) * lineSpacing * 1.15f;
}

} // namespace engine
