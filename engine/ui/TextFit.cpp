/*
 * Fits text into a box in stages: its own lines at full size, then shrunk, then wrapped at spaces.
 * FitText drives the stages and fills the layout; a Fitter, bound to one request and measurer,
 * measures and breaks the lines for it. Widths and heights get half a unit of slack, so an overrun
 * of up to 0.5 still counts as fitting.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextMeasurer.h"

namespace engine {
namespace {

// Gives one part more than there are separators, empty parts included: empty text is one empty
// part.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(by, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

class Fitter {
  public:
    Fitter(const TextFitRequest& r, const TextMeasurer& m) : req(r), measurer(m) {}

    float Width(const std::string& line, int size) const {
        return measurer.MeasureWidth(line, size, req.bold);
    }
    float Widest(const std::vector<std::string>& lines, int size) const {
        float w = 0;
        for (const std::string& l : lines)
            w = std::max(w, Width(l, size));
        return w;
    }
    bool Tall(std::size_t lines, int size) const {
        return float(lines) * measurer.LineHeight(size, req.bold) * req.lineSpacing > req.height + 0.5f;
    }
    bool Fits(const std::vector<std::string>& lines, int size) const {
        return !Tall(lines.size(), size) && Widest(lines, size) <= req.width + 0.5f;
    }

    // Greedy breaks at spaces. A word wider than the box alone is cut between letters only
    // when `cut`; otherwise false.
    bool Wrap(const std::vector<std::string>& paragraphs, int size, bool cut,
              std::vector<std::string>& out) const {
        out.clear();
        for (const std::string& p : paragraphs) {
            std::string line;
            for (const std::string& word : Split(p, ' ')) {
                const std::string joined = line.empty() ? word : line + " " + word;
                // An empty line takes the word whatever its width; the check below deals with one
                // too wide.
                if (line.empty() || Width(joined, size) <= req.width + 0.5f) {
                    line = joined;
                } else {
                    out.push_back(line);
                    line = word;
                }
                if (Width(line, size) > req.width + 0.5f) {
                    // `out` may be left half filled here, so use it only after a true result.
                    if (!cut) return false;
                    CutLetters(line, size, out);
                }
            }
            out.push_back(line);
        }
        return true;
    }

  private:
    // Moves whole letters of a too-wide line to `out`, leaving the rest in `line`.
    void CutLetters(std::string& line, int size, std::vector<std::string>& out) const {
        while (Width(line, size) > req.width + 0.5f) {
            std::size_t end = 0, fit = 0;
            while (end < line.size()) {
                std::size_t next = end + 1;
                while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80)
                    ++next;
                // The first letter is taken even if too wide, so each pass removes something and
                // the outer loop ends. With 10-unit letters in a 30-unit box, "abcdefgh" gives
                // "abc" and "def" and leaves "gh".
                if (fit > 0 && Width(line.substr(0, next), size) > req.width + 0.5f) break;
                fit = end = next;
            }
            if (fit >= line.size()) return;
            out.push_back(line.substr(0, fit));
            line.erase(0, fit);
        }
    }

    // Held by reference, so the request and the measurer must outlive the Fitter.
    const TextFitRequest& req;
    const TextMeasurer& measurer;
};

} // namespace

TextLayout FitText(const std::string& text, const TextFitRequest& request, const TextMeasurer& measurer) {
    TextFitRequest r = request;
    r.fontSize = std::max(1, r.fontSize);
    // The font size is raised to 1 first, since clamp needs its lower bound no greater than its
    // upper.
    r.minFontSize = std::clamp(r.minFontSize, 1, r.fontSize);
    const Fitter fit(r, measurer);
    TextLayout out;
    out.lines = Split(text, '\n');
    out.fontSize = r.fontSize;
    if (fit.Fits(out.lines, r.fontSize)) return out;

    // Widths grow about in step with the size: start at that estimate and go down. Every size
    // tried costs the font its glyphs at that size, so the estimate saves a label most of them.
    const float widest = fit.Widest(out.lines, r.fontSize);
    int start = r.fontSize - 1;
    if (widest > r.width && widest > 0) start = std::min(start, int(float(r.fontSize) * r.width / widest));
    for (int size = start; size >= r.minFontSize; --size)
        if (fit.Fits(out.lines, size)) {
            out.fontSize = size;
            out.shrunk = true;
            return out;
        }

    std::vector<std::string> wrapped;
    const std::vector<std::string> paragraphs = out.lines;
    for (int size = r.fontSize; size >= r.minFontSize; --size) {
        // Wrapping never yields fewer lines than paragraphs, so a size already too tall is skipped
        // without measuring words.
        if (fit.Tall(paragraphs.size(), size)) continue;
        // Wrap checks only widths, so the height is tested again with the new line count.
        if (fit.Wrap(paragraphs, size, false, wrapped) && fit.Fits(wrapped, size)) {
            out.fontSize = size;
            out.lines = wrapped;
            out.shrunk = size < r.fontSize;
            out.wrapped = wrapped.size() > paragraphs.size();
            return out;
        }
    }
    fit.Wrap(paragraphs, r.minFontSize, true, wrapped);
    out.fontSize = r.minFontSize;
    out.lines = wrapped;
    out.shrunk = r.minFontSize < r.fontSize;
    out.wrapped = wrapped.size() > paragraphs.size();
    out.fits = false;
    return out;
}

} // namespace engine
