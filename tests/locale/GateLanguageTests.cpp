/*
 * Opens the grown-up check over the main menu in French and reads its title and question, then
 * tests the Russian plural forms of its rest note. Language and check are both shared state, so
 * they are reset at the end for the cases that follow.
 */
#include <doctest/doctest.h>

#include "tests/locale/GameTexts.h"
#include "tests/locale/ShippedCatalogues.h"

using engine::Localization;
using game::ParentalGate;

TEST_CASE("the grown-up check asks its sum, and tells its rest, in the player's language") {
    GameFixture f;
    REQUIRE(f.e.LoadSceneNow(game::LoadingScene::SceneName(0)));
    REQUIRE(Localization::SetLanguage("fr", shipped::Folder()));
    CHECK(game::GateQuestion{3, 46}.Words() == "trois cents plus quarante-six");
    ParentalGate::ResetForTests();
    ParentalGate::Ask([] {});
    const engine::Text* message =
        engine::GameObject::Find("ParentalGateMessage")->GetComponent<engine::Text>();
    // The sum is read from the open check, so the test holds for whichever question it asks.
    const std::string asked = ParentalGate::instance->question().Words();
    CHECK(message->shownText() == "Pour les grands\u00a0: combien font\n" + asked + "\u00a0?");
    CHECK(engine::GameObject::Find("ParentalGateTitle")->GetComponent<engine::Text>()->shownText() ==
          "Demande à un grand");

    // Russian has three forms for a count.
    REQUIRE(Localization::SetLanguage("ru", shipped::Folder()));
    struct Case {
        unsigned long seconds;
        const char* ends;
    };
    // The last digits decide: 1 and 21 take the first form, 2 and 24 the second, 5 and 480 the
    // third. 11 also takes the third although it ends in 1.
    for (Case c : {Case{1, "через 1 секунду."}, Case{21, "через 21 секунду."}, Case{2, "через 2 секунды."},
                   Case{24, "через 24 секунды."}, Case{5, "через 5 секунд."}, Case{11, "через 11 секунд."},
                   Case{480, "через 480 секунд."}}) {
        const std::string note =
            Localization::Plural(ParentalGate::kRestNote, ParentalGate::kRestNotePlural, c.seconds);
        CHECK(note.rfind(c.ends) == note.size() - std::string(c.ends).size());
    }
    CHECK_FALSE(f.log.Contains("it shows in English")); // every text of it found in both catalogues
    ParentalGate::ResetForTests();
    Localization::Reset();
}
