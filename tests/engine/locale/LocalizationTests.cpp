/*
 * Checks looking up game text by language: which translation comes back, when English stands in,
 * and what is logged on the way. The catalogues used for successful lookups are parsed from
 * strings in memory. The chosen language is static state of Localization, shared by the whole test
 * program, so a case that installs a catalogue has to reset it before the next case runs; InGerman
 * does that when its scope ends.
 */
#include <doctest/doctest.h>

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"

using engine::Catalogue;
using engine::Localization;

namespace {
// Holds German in place for one scope. The reset sits in the destructor so that it also happens
// when a failed REQUIRE or an exception leaves the case early.
struct InGerman {
    InGerman() {
        Localization::SetCatalogue("de", Catalogue::Parse("msgid \"Play\"\nmsgstr \"Spielen\"\n\n"
                                                          "msgid \"%d photo\"\nmsgid_plural \"%d photos\"\n"
                                                          "msgstr[0] \"%d Foto\"\nmsgstr[1] \"%d Fotos\"\n",
                                                          "de.po"));
    }
    ~InGerman() { Localization::Reset(); }
};
} // namespace

TEST_CASE("a text the catalogue lacks shows in English, with one warning per text and language") {
    InGerman de;
    engine::LogCapture log;
    CHECK(Localization::Translate("Play") == "Spielen");
    for (int i = 0; i < 3; ++i) {
        CHECK(Localization::Translate("Music") == "Music");
        // 4 takes the plural text and replaces %d in it, though the warning counted below quotes
        // the singular.
        CHECK(Localization::Plural("%d star", "%d stars", 4) == "4 stars");
    }
    CHECK(log.Count("\"Music\"") == 1);
    CHECK(log.Count("\"%d star\"") == 1);
    CHECK(log.Contains(engine::LogLevel::Warning, "no de text for \"Music\" in de.po"));
    CHECK(log.Lines().size() == 2);
    // Another language is another set of warnings.
    Localization::SetCatalogue("fr", Catalogue::Parse("", "fr.po"));
    CHECK(Localization::Translate("Music") == "Music");
    CHECK(log.Count("\"Music\"") == 2);
    // English has nothing to look up and nothing to warn of.
    Localization::Reset();
    // The capture still holds the German and French warnings, so without this the empty check
    // could not pass.
    log.Clear();
    CHECK(Localization::Translate("Music") == "Music");
    CHECK(log.Lines().empty());
}

TEST_CASE("a count picks its language's form and goes into the text") {
    InGerman de;
    CHECK(Localization::Plural("%d photo", "%d photos", 1) == "1 Foto");
    CHECK(Localization::Plural("%d photo", "%d photos", 12) == "12 Fotos");
    Localization::Reset();
    CHECK(Localization::Plural("%d photo", "%d photos", 1) == "1 photo");
    CHECK(Localization::Plural("%d photo", "%d photos", 0) == "0 photos");
}

TEST_CASE("an unknown language or a missing catalogue leaves the game in English") {
    engine::LogCapture log;
    CHECK_FALSE(Localization::SetLanguage("xx", "/nonexistent"));
    CHECK(Localization::Language() == "en");
    CHECK(log.Contains(engine::LogLevel::Error, "\"xx\""));
    CHECK_FALSE(Localization::SetLanguage("fr", "/nonexistent"));
    CHECK(Localization::Language() == "en");
    CHECK(log.Contains(engine::LogLevel::Error, "/nonexistent/fr.po"));
    // The code's case is normalised part by part: PT_br becomes pt_BR, which matters where file
    // names are case-sensitive.
    CHECK(Localization::CataloguePath("assets/locale", "PT_br") == "assets/locale/pt_BR.po");
    CHECK(Localization::SetLanguage("en-US", "/nonexistent")); // English needs no catalogue
}
