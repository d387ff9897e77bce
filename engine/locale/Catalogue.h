#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/locale/PluralRule.h"

namespace engine {

// One language's texts, read from a gettext catalogue (.po): the English text is the key,
// with an optional context, and a text with a count has one form per plural of the language.
// Entries marked fuzzy and entries without a translation count as missing, as gettext's
// own tools treat them.
class Catalogue {
  public:
    struct Entry {
        std::string context;
        std::string id;
        std::string idPlural;           // empty unless the text has plural forms
        std::vector<std::string> forms; // msgstr, or msgstr[0..]
        bool fuzzy = false;
        int line = 0; // where the entry starts in its file
    };

    // Reads catalogue text; `source` names it in log lines. What cannot be read is logged
    // (file:line) and skipped, so one bad entry costs that entry only.
    static Catalogue Parse(const std::string& text, const std::string& source);
    // False (with an error line) when the file cannot be read; `out` is then empty.
    static bool Load(const std::string& path, Catalogue& out);

    // The translation, or null when the entry is missing, fuzzy or untranslated.
    const std::string* Find(const std::string& id, const std::string& context = {}) const;
    // The form for `n` by the catalogue's plural rule; null when missing.
    const std::string* FindPlural(const std::string& id, unsigned long n,
                                  const std::string& context = {}) const;

    // Every entry but the header, in file order.
    const std::vector<Entry>& Entries() const { return entries; }
    // A field of the header entry ("Language", "Plural-Forms"), empty when absent.
    std::string Header(const std::string& field) const;
    int PluralCount() const { return pluralCount; }
    const std::string& Source() const { return source; }

  private:
    static std::string Key(const std::string& context, const std::string& id);
    void Add(Entry entry);
    void ReadHeader(const std::string& header);

    std::string source;
    std::vector<Entry> entries;
    std::map<std::string, std::size_t> index;
    std::string header;
    PluralRule plural;
    int pluralCount = 2;
};

} // namespace engine
