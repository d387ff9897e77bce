#include <doctest/doctest.h>

#include "engine/locale/LocaleMatch.h"
#include "engine/locale/Localization.h"

using engine::MatchLanguage;

TEST_CASE("the device's first language the game speaks wins") {
    const std::vector<std::string>& shipped = engine::Localization::Languages();
    struct Case {
        std::vector<std::string> preferred;
        const char* chosen;
    };
    const Case cases[] = {
        {{"pt-PT"}, "pt-BR"}, // the one Portuguese we have
        {{"pt"}, "pt-BR"},
        {{"pt_BR.UTF-8"}, "pt-BR"},
        {{"de-AT"}, "de"},
        {{"de_CH@euro"}, "de"},
        {{"FR-ca"}, "fr"},
        {{"es-419"}, "es"},              // Latin American Spanish, by a numeric region
        {{"sr-Latn-RS", "ru-RU"}, "ru"}, // the first is not spoken: the next one
        {{"zh-Hans-CN", "ja", "tr-TR"}, "tr"},
        {{"it", "fr"}, "it"}, // order counts
        {{"en-GB", "fr"}, "en"},
        {{"C", "POSIX", ""}, ""}, // no language at all
        {{"nl-NL", "sv"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        std::string listed;
        for (const std::string& p : c.preferred)
            listed += p + " ";
        CAPTURE(listed);
        CHECK(MatchLanguage(c.preferred, shipped) == c.chosen);
    }
    // A region of its own beats the bare language; the bare language beats another region.
    CHECK(MatchLanguage({"pt-PT"}, {"pt-BR", "pt-PT"}) == "pt-PT");
    CHECK(MatchLanguage({"pt-AO"}, {"pt-BR", "pt"}) == "pt");
}
