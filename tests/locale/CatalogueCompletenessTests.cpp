/*
 * Compares the texts the game really shows with the shipped translation files, in both directions.
 * The scenes are walked to collect their texts, which must equal the ids of the template, and each
 * language must then have the template's ids with a usable translation. A text added to a scene
 * therefore has to reach the template first and the languages after it. The last case checks that
 * a label on screen follows a change of language.
 */
#include <doctest/doctest.h>

#include <set>

#include "engine/locale/LocaleMatch.h"
#include "tests/locale/GameTexts.h"
#include "tests/locale/ShippedCatalogues.h"

using engine::Catalogue;

namespace {
std::set<std::string> Ids(const Catalogue& c) {
    std::set<std::string> ids;
    for (const Catalogue::Entry& e : c.Entries())
        ids.insert(e.id);
    return ids;
}
std::string Listed(const std::set<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts)
        out += "\n  \"" + t + "\"";
    return out;
}
// The texts of a that b lacks. The order matters: callers run it both ways to tell missing entries
// from leftover ones.
std::set<std::string> Minus(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::set<std::string> out;
    for (const std::string& s : a)
        if (!b.count(s)) out.insert(s);
    return out;
}
} // namespace

TEST_CASE("the template lists every text the scenes show, and no other") {
    GameFixture f;
    const std::set<std::string> shown = gametexts::AllTexts(f);
    int warnings = 0;
    const Catalogue pot = shipped::Load(shipped::Folder() + "/petal-salon.pot", warnings);
    CHECK(warnings == 0);
    const std::set<std::string> listed = Ids(pot);
    CHECK_MESSAGE(Minus(shown, listed).empty(),
                  "shown but not in petal-salon.pot:" << Listed(Minus(shown, listed)));
    CHECK_MESSAGE(Minus(listed, shown).empty(),
                  "in petal-salon.pot but shown nowhere:" << Listed(Minus(listed, shown)));
    MESSAGE("the game has " << shown.size() << " texts to translate");
}

TEST_CASE("every language translates every text of the template, and only those") {
    int warnings = 0;
    const std::set<std::string> ids = Ids(shipped::Load(shipped::Folder() + "/petal-salon.pot", warnings));
    REQUIRE(!ids.empty());
    for (const std::string& code : shipped::Translated()) {
        CAPTURE(code);
        const std::string path = engine::Localization::CataloguePath(shipped::Folder(), code);
        const Catalogue c = shipped::Load(path, warnings);
        CHECK_MESSAGE(warnings == 0, path << " has entries the game cannot read");
        // Catches a catalogue saved under the wrong language's name; both spellings of a tag are
        // brought to one form first.
        CHECK(engine::NormaliseLanguageTag(c.Header("Language")) == code);
        CHECK(!c.Header("Plural-Forms").empty());
        const std::set<std::string> has = Ids(c);
        CHECK_MESSAGE(Minus(ids, has).empty(), "missing:" << Listed(Minus(ids, has)));
        CHECK_MESSAGE(Minus(has, ids).empty(), "not in the template:" << Listed(Minus(has, ids)));
        std::set<std::string> untranslated;
        for (const Catalogue::Entry& e : c.Entries()) {
            // Texts with a plural are checked by count instead. Counts 0 to 199 reach forms that
            // hang on the last digits, such as 1, 2, 11 and 21 in Russian; without a plural that
            // loop ends at once.
            if (e.idPlural.empty() && !c.Find(e.id)) untranslated.insert(e.id);
            // A text with a count: every form of the language, whatever the count.
            for (unsigned long n = 0; !e.idPlural.empty() && n < 200; ++n)
                if (!c.FindPlural(e.id, n)) untranslated.insert(e.id + " (" + std::to_string(n) + ")");
        }
        CHECK_MESSAGE(untranslated.empty(), "untranslated or fuzzy:" << Listed(untranslated));
    }
}

TEST_CASE("a scene's label shows the text of the language the game speaks") {
    GameFixture f;
    REQUIRE(f.e.LoadSceneNow(game::LoadingScene::SceneName(0)));
    auto* title = engine::GameObject::Find("ConsentPopUpTitle");
    REQUIRE(title);
    const engine::Text* label = title->GetComponent<engine::Text>();
    CHECK(label->shownText() == "Hello there!");
    REQUIRE(engine::Localization::SetLanguage("fr", shipped::Folder()));
    // The label was fetched before the switch and no scene is reloaded, so the translation must be
    // looked up when the text is shown.
    CHECK(label->shownText() == "Coucou\u00a0!");
    CHECK(label->text == "Hello there!"); // the scene's own text, which scripts and tests name, stays
    // The language is shared by the whole test run, so leaving French set would change what later
    // cases read.
    engine::Localization::Reset();
}
