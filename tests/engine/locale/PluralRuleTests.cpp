/*
 * Checks the parser and evaluator for plural expressions, the C-like formulas that map a count n
 * to the index of a plural form. The first case parses each rule and evaluates it for one count.
 * The second feeds in malformed text and checks that Parse reports an offset and leaves the
 * default rule working.
 */
#include <doctest/doctest.h>

#include "engine/locale/PluralRule.h"

using engine::PluralRule;

namespace {
// 22 ends in 2 and 22%100 is at least 20, so it gives form 1; 111 ends in 1, but 111%100 is 11, so
// it falls through to form 2.
const char* const kRussian =
    "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";
}

TEST_CASE("plural rules of the shipped languages pick the right form") {
    struct Case {
        const char* rule;
        unsigned long n;
        unsigned long form;
    };
    // In the arithmetic row n is 20, so !(0) is 1 and 1 + 6 - 3 makes 4.
    const Case cases[] = {
        {"n != 1", 0, 1},
        {"n != 1", 1, 0},
        {"n != 1", 2, 1}, // English, German, Spanish, ...
        {"(n > 1)", 0, 0},
        {"(n > 1)", 1, 0},
        {"(n > 1)", 2, 1}, // French, Brazilian Portuguese
        {kRussian, 1, 0},
        {kRussian, 21, 0},
        {kRussian, 101, 0},
        {kRussian, 11, 2},
        {kRussian, 2, 1},
        {kRussian, 4, 1},
        {kRussian, 22, 1},
        {kRussian, 12, 2},
        {kRussian, 14, 2},
        {kRussian, 5, 2},
        {kRussian, 0, 2},
        {kRussian, 111, 2},
        {"n==1 ? 0 : n==2 ? 1 : (n>2 && n<7) ? 2 : 3", 5, 2}, // right-associative ?:
        {"!(n % 10) + 2 * 3 - 6 / 2", 20, 4},                 // ! and arithmetic precedence
        {"n / 0 + n % 0", 7, 0},                              // no trap on a zero divisor
    };
    for (const Case& c : cases) {
        CAPTURE(c.rule);
        CAPTURE(c.n);
        PluralRule rule;
        std::string error;
        REQUIRE(rule.Parse(c.rule, error));
        CHECK(rule.FormFor(c.n) == c.form);
    }
}

TEST_CASE("an expression that is not one is refused with where, and the rule stays as it was") {
    for (const char* bad : {"", "n !=", "(n > 1", "n ? 1", "n = 1", "x > 1", "n > 1)", "n $ 2"}) {
        CAPTURE(bad);
        PluralRule rule;
        std::string error;
        CHECK_FALSE(rule.Parse(bad, error));
        CHECK(error.find("offset") != std::string::npos);
        CHECK(rule.FormFor(1) == 0); // still one/other
        CHECK(rule.FormFor(3) == 1);
    }
    // Deep nesting is refused, not a stack overflow.
    std::string deep(100000, '(');
    PluralRule rule;
    std::string error;
    CHECK_FALSE(rule.Parse(deep + "n", error));
    // A run of ! nests without any bracket, so a limit that counted brackets alone would miss it.
    CHECK_FALSE(rule.Parse(std::string(100000, '!') + "n", error));
}
