/*
 * Makes a sum of some hundreds and a smaller number at random and spells it in words instead of
 * digits.
 */
#include "game/menus/gate/GateQuestion.h"

#include "engine/core/Random.h"

namespace game {

namespace {
const char* const kUnits[] = {"zero",    "one",     "two",       "three",    "four",
                              "five",    "six",     "seven",     "eight",    "nine",
                              "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                              "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the first two slots only keep the positions aligned, since numbers
// below 20 return earlier.
const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                             "fifty", "sixty", "seventy", "eighty", "ninety"};
} // namespace

// 42 gives "forty-two" and 40 just "forty"; anything outside 0 to 99 gives an empty string.
std::string GateQuestion::NumberWords(int n) {
    if (n < 0 || n > 99) return "";
    if (n < 20) return kUnits[n];
    std::string words = kTens[n / 10];
    if (n % 10) words += std::string("-") + kUnits[n % 10];
    return words;
}

// With hundreds = 3 and rest = 42 this reads "three hundred plus forty-two".
std::string GateQuestion::Words() const {
    return NumberWords(hundreds) + " hundred plus " + NumberWords(rest);
}

GateQuestion GateQuestion::Random() {
    GateQuestion q;
    q.hundreds = engine::Random::Range(1, 10);
    q.rest = engine::Random::Range(11, 100);
    return q;
}

} // namespace game
