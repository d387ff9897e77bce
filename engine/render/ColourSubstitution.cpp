/*
 * Rewrites hex colours in a drawing's text from an ordered list of pairs. Add stores both sides in
 * the lowercase form that Normalise gives, so Apply can normalise each colour it finds and compare
 * plain strings. The same stored form makes Key and equality independent of the letter case the
 * caller used.
 */
#include "engine/render/ColourSubstitution.h"

#include <cctype>

#include "engine/core/Log.h"

namespace engine {

ColourSubstitution::ColourSubstitution(std::initializer_list<std::pair<std::string, std::string>> list) {
    for (auto& [from, to] : list)
        Add(from, to);
}

std::string ColourSubstitution::Normalise(const std::string& colour) {
    if (colour.size() != 7 || colour[0] != '#') return "";
    std::string out = "#";
    for (std::size_t i = 1; i < 7; ++i) {
        // isxdigit and tolower are undefined for negative char values, so the byte is made
        // unsigned first.
        unsigned char c = static_cast<unsigned char>(colour[i]);
        if (!std::isxdigit(c)) return "";
        out += char(std::tolower(c));
    }
    return out;
}

ColourSubstitution& ColourSubstitution::Add(const std::string& from, const std::string& to) {
    std::string f = Normalise(from), t = Normalise(to);
    if (f.empty() || t.empty()) {
        Log::Error("colour substitution \"" + from + "\" -> \"" + to +
                   "\" is not a pair of #rrggbb colours; ignored");
        return *this;
    }
    pairs.emplace_back(f, t);
    return *this;
}

std::string ColourSubstitution::Key() const {
    std::string key;
    for (auto& [from, to] : pairs) {
        if (!key.empty()) key += ';';
        key += from + '>' + to;
    }
    return key;
}

std::string ColourSubstitution::Apply(const std::string& text) const {
    if (pairs.empty()) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '#' && i + 7 <= text.size()) {
            std::string found = Normalise(text.substr(i, 7));
            // Seven characters followed by one more hex digit are part of a longer run, such as
            // #aabbccdd, and are copied through unchanged.
            bool longer = i + 7 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 7]));
            if (!found.empty() && !longer) {
                // The first matching pair wins, as pairs are applied in order.
                const std::string* to = nullptr;
                for (auto& [from, target] : pairs)
                    if (from == found) {
                        to = &target;
                        break;
                    }
                if (to) {
                    out += *to;
                    // Steps past the colour in the source only, as `out` is not scanned again.
                    // With the pairs A to B and B to A, the two colours trade places.
                    i += 7;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

} // namespace engine
