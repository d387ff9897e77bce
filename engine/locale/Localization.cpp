/*
 * Holds the player's current language and turns English texts into it. A requested code is matched
 * to a row of kShipped, its catalogue is loaded, and SetCatalogue installs language and catalogue
 * together; a failure on the way ends in Reset, which is English. Translate, Format and Plural
 * read that shared static state and fall back to the English wording, with Missing logging each
 * gap once.
 */
#include "engine/locale/Localization.h"

#include "engine/core/Log.h"
#include "engine/locale/LocaleMatch.h"

namespace engine {

namespace {
struct Shipped {
    const char* code;
    const char* file;
    const char* name;
};
constexpr Shipped kShipped[] = {
    {"en", "", "English"},   {"es", "es", "Español"},  {"fr", "fr", "Français"},
    {"de", "de", "Deutsch"}, {"it", "it", "Italiano"}, {"pt-BR", "pt_BR", "Português"},
    {"ru", "ru", "Русский"}, {"tr", "tr", "Türkçe"},
};

// Any spelling of a shipped language, and its neighbours ("en-US", "pt-PT").
const Shipped* Find(const std::string& code) {
    // "pt-PT" comes back as "pt-BR" and finds that row. No match gives an empty string, which
    // equals no code in the table, so the result is null.
    const std::string want = MatchLanguage({code}, Localization::Languages());
    for (const Shipped& s : kShipped)
        if (want == s.code) return &s;
    return nullptr;
}
} // namespace

const std::vector<std::string>& Localization::Languages() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> v;
        for (const Shipped& s : kShipped)
            v.push_back(s.code);
        return v;
    }();
    return codes;
}

std::string Localization::NativeName(const std::string& code) {
    const Shipped* s = Find(code);
    return s ? s->name : std::string();
}

// Empty for an unknown code and for a row without a file; SetLanguage handles both cases before it
// asks for a path.
std::string Localization::CataloguePath(const std::string& folder, const std::string& code) {
    const Shipped* s = Find(code);
    if (!s || !*s->file) return {};
    return (folder.empty() ? std::string() : folder + "/") + s->file + ".po";
}

bool Localization::SetLanguage(const std::string& code, const std::string& folder) {
    const Shipped* s = Find(code);
    if (!s) {
        Log::Error("the game does not speak \"" + code + "\"; it speaks English");
        Reset();
        return false;
    }
    if (!*s->file) {
        Reset();
        return true;
    }
    // Loading into a local keeps a half-read catalogue from ever becoming the current one.
    Catalogue loaded;
    if (!Catalogue::Load(CataloguePath(folder, s->code), loaded)) {
        Log::Error(std::string("no catalogue for ") + s->name + "; the game speaks English");
        Reset();
        return false;
    }
    SetCatalogue(s->code, std::move(loaded));
    return true;
}

void Localization::SetCatalogue(const std::string& code, Catalogue c) {
    language = code;
    catalogue = std::move(c);
    // The set belongs to the old language; kept, it would silence warnings for the same texts in
    // the new one.
    warned.clear();
}

void Localization::Reset() {
    SetCatalogue("en", Catalogue{});
}

const std::string& Localization::Language() {
    return language;
}

void Localization::Missing(const std::string& english) {
    if (warned.insert(english).second)
        Log::Warning("no " + language + " text for \"" + english + "\" in " +
                     (catalogue.Source().empty() ? std::string("the catalogue") : catalogue.Source()) +
                     "; it shows in English");
}

// The result refers to the catalogue's own string or to `english` itself, so it must not be held
// past a language change or past the argument's lifetime.
const std::string& Localization::Translate(const std::string& english) {
    if (language == "en" || english.empty()) return english;
    if (const std::string* t = catalogue.Find(english)) return *t;
    Missing(english);
    return english;
}

std::string Localization::Format(const std::string& english, const std::vector<std::string>& parts) {
    std::string out;
    const std::string& pattern = Translate(english);
    std::size_t next = 0, from = 0;
    // Only the pattern is searched, so a "%s" inside a part stays as it is. Markers without a part
    // vanish and surplus parts are ignored: "%s of %s" with {"two"} gives "two of ".
    for (std::size_t at; (at = pattern.find("%s", from)) != std::string::npos; from = at + 2) {
        out.append(pattern, from, at - from);
        if (next < parts.size()) out += parts[next++];
    }
    return out + pattern.substr(from);
}

std::string Localization::Plural(const std::string& singular, const std::string& plural, unsigned long n) {
    // This is the answer in English and the fallback elsewhere; the catalogue is asked by the
    // singular alone.
    std::string form = n == 1 ? singular : plural;
    if (language != "en") {
        if (const std::string* t = catalogue.FindPlural(singular, n))
            form = *t;
        else
            Missing(singular);
    }
    const std::string count = std::to_string(n);
    for (std::size_t at = form.find("%d"); at != std::string::npos; at = form.find("%d", at + count.size()))
        form.replace(at, 2, count);
    return form;
}

} // namespace engine
