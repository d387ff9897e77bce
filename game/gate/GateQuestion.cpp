/*
 * Draws two random numbers for a question and puts them into words in the current language.
 */
#include "game/gate/GateQuestion.h"

#include "engine/core/Random.h"
#include "engine/locale/Localization.h"
#include "engine/locale/NumberWords.h"

namespace game {

std::string GateQuestion::NumberWords(int n) {
    // Outside 0 to 99 the result is empty, so 100 gives no words.
    return n < 0 || n > 99 ? std::string() : engine::NumberWords(n, engine::Localization::Language());
}

std::string GateQuestion::Words() const {
    using engine::Localization;
    const std::string& language = Localization::Language();
    // With hundreds 3 and rest 42, the words are those for 300 and 42.
    return Localization::Format(
        kSum, {engine::NumberWords(hundreds * 100, language), engine::NumberWords(rest, language)});
}

GateQuestion GateQuestion::Random() {
    GateQuestion q;
    q.hundreds = engine::Random::Range(1, 10);
    q.rest = engine::Random::Range(11, 100);
    return q;
}

} // namespace game
