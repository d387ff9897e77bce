/*
 * Checks whole numbers spelled out in words against a table of language, number and expected text.
 * The rows lean towards irregular forms, where joining the words for hundreds, tens and units is
 * not enough. A language without its own words gets English, while a number outside the range
 * gives an empty string.
 */
#include <doctest/doctest.h>

#include "engine/locale/NumberWords.h"

using engine::NumberWords;

TEST_CASE("numbers are written out as each language writes them") {
    struct Case {
        const char* language;
        int n;
        const char* words;
    };
    // Some pairs show a rule and its exception: French 80 ends in an s that 81 loses, 71 is sixty
    // and eleven, and Italian 21 and 28 drop the last vowel of venti where 23 keeps it.
    const Case cases[] = {
        {"en", 46, "forty-six"},        {"en", 300, "three hundred"},
        {"en", 11, "eleven"},           {"es", 100, "cien"},
        {"es", 21, "veintiuno"},        {"es", 46, "cuarenta y seis"},
        {"es", 500, "quinientos"},      {"es", 123, "ciento veintitrés"},
        {"fr", 71, "soixante et onze"}, {"fr", 80, "quatre-vingts"},
        {"fr", 81, "quatre-vingt-un"},  {"fr", 91, "quatre-vingt-onze"},
        {"fr", 41, "quarante et un"},   {"fr", 77, "soixante-dix-sept"},
        {"fr", 200, "deux cents"},      {"fr", 100, "cent"},
        {"fr", 203, "deux cent trois"}, {"de", 21, "einundzwanzig"},
        {"de", 37, "siebenunddreißig"}, {"de", 100, "einhundert"},
        {"de", 900, "neunhundert"},     {"de", 16, "sechzehn"},
        {"it", 21, "ventuno"},          {"it", 28, "ventotto"},
        {"it", 23, "ventitré"},         {"it", 800, "ottocento"},
        {"it", 100, "cento"},           {"it", 180, "centottanta"},
        {"pt-BR", 100, "cem"},          {"pt-BR", 46, "quarenta e seis"},
        {"pt-BR", 16, "dezesseis"},     {"pt-BR", 500, "quinhentos"},
        {"pt-BR", 101, "cento e um"},   {"ru", 46, "сорок шесть"},
        {"ru", 11, "одиннадцать"},      {"ru", 200, "двести"},
        {"ru", 900, "девятьсот"},       {"tr", 11, "on bir"},
        {"tr", 46, "kırk altı"},        {"tr", 100, "yüz"},
        {"tr", 300, "üç yüz"},          {"tr", 0, "sıfır"},
        {"nl", 46, "forty-six"}, // not spoken: English
    };
    for (const Case& c : cases) {
        CAPTURE(c.language);
        CAPTURE(c.n);
        CHECK(NumberWords(c.n, c.language) == c.words);
    }
    // Both languages are supported, so the empty result comes from the number alone: one below
    // zero, one past 999.
    CHECK(NumberWords(-1, "fr").empty());
    CHECK(NumberWords(1000, "de").empty());
}
