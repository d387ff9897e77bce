/*
 * Brings language tags of mixed spelling into one form and picks a supported language by comparing
 * those forms. MatchLanguage normalises both lists through NormaliseLanguageTag, then tries the
 * preferred tags in order, so an earlier tag's weaker match beats a later tag's exact one. The
 * functions keep no state, and an empty string stands for no language.
 */
#include "engine/locale/LocaleMatch.h"

#include <cctype>

namespace engine {
namespace {
std::string Language(const std::string& normalised) {
    return normalised.substr(0, normalised.find('-'));
}
bool Letters(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isalpha(c)) return false;
    return !s.empty();
}
} // namespace

std::string NormaliseLanguageTag(const std::string& tag) {
    // The cut comes before the split: the "-" in "UTF-8" would otherwise break "pt_BR.UTF-8" into
    // "pt", "BR.UTF" and "8", and the region would be lost.
    std::string t = tag.substr(0, tag.find_first_of(".@"));
    std::vector<std::string> parts;
    std::string part;
    // The added "-" flushes the last part.
    for (char c : t + "-") {
        if (c == '-' || c == '_') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // "C" and "POSIX" name no language.
    if (parts.empty() || !Letters(parts[0]) || parts[0].size() < 2 || parts[0].size() > 3) return {};
    std::string out;
    for (char c : parts[0])
        out += char(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // A region is two letters or three digits; a script (four letters) and variants are dropped.
        const std::string& p = parts[i];
        const bool region = (p.size() == 2 && Letters(p)) ||
                            (p.size() == 3 && std::isdigit(static_cast<unsigned char>(p[0])));
        if (!region) continue;
        out += '-';
        for (char c : p)
            out += char(std::toupper(static_cast<unsigned char>(c)));
        break;
    }
    return out;
}

std::string MatchLanguage(const std::vector<std::string>& preferred,
                          const std::vector<std::string>& supported) {
    std::vector<std::string> codes;
    // A tag that normalises to nothing still adds an empty code, so codes[i] and supported[i] stay
    // aligned.
    for (const std::string& s : supported)
        codes.push_back(NormaliseLanguageTag(s));
    for (const std::string& tag : preferred) {
        const std::string want = NormaliseLanguageTag(tag);
        if (want.empty()) continue;
        const std::string lang = Language(want);
        // codes.size() means no match yet. The first region found is kept unless the bare language
        // turns up, while the scan goes on for an exact match.
        std::size_t sameLanguage = codes.size();
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (codes[i] == want) return supported[i];
            if (codes[i] == lang)
                sameLanguage = i; // the language without a region beats any region
            else if (sameLanguage == codes.size() && Language(codes[i]) == lang)
                sameLanguage = i;
        }
        if (sameLanguage < codes.size()) return supported[sameLanguage];
    }
    return {};
}

} // namespace engine
