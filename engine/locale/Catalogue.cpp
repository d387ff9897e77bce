/*
 * Reads gettext catalogue text and looks up translations by context and id. Parse collects one
 * entry at a time and passes it to Add, or to ReadHeader when both id and context are empty. Add
 * fills the index that Find and FindPlural search; FindPlural also uses the plural rule from the
 * header. A malformed entry is logged and skipped, and parsing goes on. Add compares plural counts
 * with what has been read so far, so the header belongs before the plural entries.
 */
#include "engine/locale/Catalogue.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A quoted string of a catalogue line, from its opening quote: C escapes decoded.
bool Unquote(const std::string& line, std::size_t at, std::string& out, std::string& error) {
    if (at >= line.size() || line[at] != '"') {
        error = "a quoted string was expected";
        return false;
    }
    // Text is appended to out as it is decoded, so after a failure out may hold part of the
    // string; Parse uses it only on success.
    std::size_t i = at + 1;
    for (; i < line.size() && line[i] != '"'; ++i) {
        char c = line[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash at the very end of the line leaves i at the line's size, and the missing
        // closing quote is reported below.
        if (++i >= line.size()) break;
        switch (line[i]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'a':
            out += '\a';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'v':
            out += '\v';
            break;
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            error = std::string("unknown escape \\") + line[i];
            return false;
        }
    }
    if (i >= line.size()) {
        error = "the string has no closing quote";
        return false;
    }
    if (line.find_first_not_of(" \t", i + 1) != std::string::npos) {
        error = "text after the closing quote";
        return false;
    }
    return true;
}

std::string Trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t");
    // Without this return a blank string would reach substr with npos as its start, which throws.
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

} // namespace

// Context "menu" with id "Open" gives "menu", the separator byte, then "Open", so the same text
// can be translated differently per context. An empty context is the same as none.
std::string Catalogue::Key(const std::string& context, const std::string& id) {
    // gettext's own separator between a context and its text.
    return context.empty() ? id : context + '\x04' + id;
}

Catalogue Catalogue::Parse(const std::string& text, const std::string& sourceName) {
    Catalogue cat;
    cat.source = sourceName;
    Entry entry;
    // Points into entry, at times at the last element of forms. Adding a form may move the
    // elements, so target is set again after each push_back.
    std::string* target = nullptr; // the string that continuation lines extend
    bool started = false, hasId = false, hasStr = false, bad = false, fuzzyNext = false;
    std::string badWhy;
    int badLine = 0;
    // Keeps only the first problem of an entry, with its line, because later ones often follow
    // from it.
    auto fail = [&](int line, const std::string& why) {
        if (!bad) {
            bad = true;
            badLine = line;
            badWhy = why;
        }
    };
    // Closes the current entry and resets for the next; with nothing started it only resets, so
    // several blank lines in a row do no harm. fuzzyNext is left alone because it belongs to the
    // entry that follows.
    auto finish = [&] {
        if (started) {
            if (!bad && (!hasId || !hasStr))
                fail(entry.line, hasId ? "an entry without msgstr" : "msgstr without msgid");
            if (bad)
                Log::Warning(cat.source + ":" + std::to_string(badLine) + ": " + badWhy +
                             "; the entry is skipped");
            else if (entry.id.empty() && entry.context.empty())
                cat.ReadHeader(entry.forms.empty() ? std::string() : entry.forms[0]);
            else
                cat.Add(std::move(entry));
        }
        entry = Entry{};
        target = nullptr;
        started = hasId = hasStr = bad = false;
    };

    // Runs for each keyword or string line, but only the first one of an entry counts: it fixes
    // the line number used in warnings and takes over the pending fuzzy flag.
    auto begin = [&](int lineNo) {
        if (started) return;
        started = true;
        entry.line = lineNo;
        entry.fuzzy = fuzzyNext;
        fuzzyNext = false;
    };
    std::istringstream in(text);
    std::string raw;
    for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
        // getline leaves the carriage return of a CRLF line, and Trimmed strips only spaces and
        // tabs.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // A UTF-8 byte order mark would otherwise become part of the first keyword.
        if (lineNo == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
        const std::string line = Trimmed(raw);
        if (line.empty()) {
            finish();
            continue;
        }
        if (line[0] == '#') {
            // Comments open the next entry. Obsolete entries (#~) are history, not texts.
            if (hasStr) finish();
            // Searches the whole line because it can list several flags, as in "#, c-format,
            // fuzzy".
            if (line.compare(0, 2, "#,") == 0 && line.find("fuzzy") != std::string::npos) fuzzyNext = true;
            continue;
        }
        std::string value, why;
        if (line[0] == '"') {
            begin(lineNo);
            if (!target)
                fail(lineNo, "a string that continues nothing");
            else if (!Unquote(line, 0, value, why))
                fail(lineNo, why);
            else
                *target += value;
            continue;
        }
        const std::size_t space = line.find_first_of(" \t");
        const std::string keyword = line.substr(0, space);
        // Entries need no blank line between them. A msgid after a complete entry closes it, while
        // a msgid right after its msgctxt finds hasId false and stays in the same entry.
        if (keyword == "msgctxt" && (hasId || hasStr || !entry.context.empty())) finish();
        if (keyword == "msgid" && hasId) finish();
        begin(lineNo);
        // Cleared before the string is read, so that after a bad line the continuation strings are
        // not added to the previous text.
        target = nullptr;
        if (space == std::string::npos || !Unquote(line, line.find_first_not_of(" \t", space), value, why)) {
            // why is still empty when the keyword stands alone on its line, as Unquote was then
            // never called.
            fail(lineNo, why.empty() ? "\"" + keyword + "\" without its string" : why);
            continue;
        }
        if (keyword == "msgctxt") {
            entry.context = value;
            target = &entry.context;
        } else if (keyword == "msgid") {
            entry.id = value;
            hasId = true;
            target = &entry.id;
        } else if (keyword == "msgid_plural" && hasId && !hasStr && entry.idPlural.empty()) {
            entry.idPlural = value;
            target = &entry.idPlural;
        } else if (keyword == "msgstr" && hasId && !hasStr) {
            if (!entry.idPlural.empty())
                fail(lineNo, "a text with plural forms needs msgstr[0], msgstr[1], ...");
            // Stored even after the failure above: hasStr must be set so that the next comment or
            // msgid closes this entry. finish then drops it.
            entry.forms.push_back(value);
            hasStr = true;
            target = &entry.forms.back();
        } else if (keyword.compare(0, 7, "msgstr[") == 0 && keyword.back() == ']' && hasId) {
            char* end = nullptr;
            // Parsing starts after "msgstr[" and must stop at the closing bracket. The number has
            // to equal the count of forms already stored, so msgstr[1] as the first form is
            // refused (1 against 0).
            const unsigned long n = std::strtoul(keyword.c_str() + 7, &end, 10);
            if (entry.idPlural.empty())
                fail(lineNo, "plural forms for a text without msgid_plural");
            else if (end != keyword.c_str() + keyword.size() - 1 || n != entry.forms.size())
                fail(lineNo, "plural forms out of order");
            entry.forms.push_back(value);
            hasStr = true;
            target = &entry.forms.back();
        } else {
            fail(lineNo, "\"" + keyword + "\" is out of place here");
        }
    }
    finish();
    return cat;
}

void Catalogue::Add(Entry e) {
    const std::string key = Key(e.context, e.id);
    if (index.count(key)) {
        Log::Warning(source + ":" + std::to_string(e.line) + ": \"" + e.id +
                     "\" is in the catalogue twice; the first one holds");
        return;
    }
    // A wrong count is only reported. The entry stays usable, and FindPlural returns null for a
    // form it lacks.
    if (!e.idPlural.empty() && int(e.forms.size()) != pluralCount)
        Log::Warning(source + ":" + std::to_string(e.line) + ": \"" + e.id + "\" has " +
                     std::to_string(e.forms.size()) + " plural forms where the language has " +
                     std::to_string(pluralCount));
    // The index holds positions, not pointers, because entries moves its elements as it grows.
    // This must come before the push_back, while size() is still the new entry's position.
    index.emplace(key, entries.size());
    entries.push_back(std::move(e));
}

void Catalogue::ReadHeader(const std::string& text) {
    header = text;
    const std::string forms = Header("Plural-Forms");
    if (forms.empty()) return;
    // "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);"
    const std::size_t count = forms.find("nplurals="),
                      rule = forms.find("plural=", count == std::string::npos ? 0 : count + 9);
    if (count == std::string::npos || rule == std::string::npos) {
        Log::Warning(source + ": Plural-Forms \"" + forms + "\" is not understood; counts use one/other");
        return;
    }
    // atoi stops at the first non-digit, so "3; plural=..." gives 3; without a number it gives 0,
    // which the range check refuses.
    const int n = std::atoi(forms.c_str() + count + 9);
    std::string expression = forms.substr(rule + 7);
    const std::size_t semicolon = expression.rfind(';');
    if (semicolon != std::string::npos) expression.erase(semicolon);
    std::string error;
    // The count is checked first, so a bad count leaves error empty and the warning names nplurals
    // instead.
    if (n < 1 || n > 6 || !plural.Parse(expression, error)) {
        Log::Warning(source + ": Plural-Forms \"" + forms + "\" is not understood (" +
                     (error.empty() ? "nplurals is not 1..6" : error) + "); counts use one/other");
        // A fresh rule replaces whatever the failed Parse may have left. pluralCount has not been
        // touched yet, so the two still match.
        plural = PluralRule();
        return;
    }
    pluralCount = n;
}

// The name must match in case and stand at the start of a line. The first match wins, and a
// missing field gives an empty string.
std::string Catalogue::Header(const std::string& field) const {
    std::istringstream in(header);
    std::string line;
    const std::string prefix = field + ":";
    while (std::getline(in, line))
        if (line.compare(0, prefix.size(), prefix) == 0) return Trimmed(line.substr(prefix.size()));
    return {};
}

// Null means there is no usable translation: the id is unknown, the entry is fuzzy or empty, or it
// has plural forms and so needs FindPlural. The pointer refers to the catalogue's own storage and
// must not outlive it.
const std::string* Catalogue::Find(const std::string& id, const std::string& context) const {
    auto it = index.find(Key(context, id));
    if (it == index.end()) return nullptr;
    const Entry& e = entries[it->second];
    if (e.fuzzy || !e.idPlural.empty() || e.forms.empty() || e.forms[0].empty()) return nullptr;
    return &e.forms[0];
}

const std::string* Catalogue::FindPlural(const std::string& id, unsigned long n,
                                         const std::string& context) const {
    auto it = index.find(Key(context, id));
    if (it == index.end()) return nullptr;
    const Entry& e = entries[it->second];
    const unsigned long form = plural.FormFor(n);
    // The rule can choose a form the entry does not have, so the range is tested before the form
    // is read.
    if (e.fuzzy || e.idPlural.empty() || form >= e.forms.size() || e.forms[form].empty()) return nullptr;
    return &e.forms[form];
}

bool Catalogue::Load(const std::string& path, Catalogue& out) {
    // Reset first, so a failed load leaves an empty catalogue and not the previous one's texts.
    out = Catalogue{};
    std::ifstream f(path, std::ios::binary);
    std::ostringstream text;
    // An empty file is no failure: inserting nothing marks text, not f, and Parse then returns a
    // catalogue without entries.
    if (f) text << f.rdbuf();
    if (!f || f.bad()) {
        Log::Error("cannot read the catalogue " + path);
        return false;
    }
    out = Parse(text.str(), path);
    return true;
}

} // namespace engine
