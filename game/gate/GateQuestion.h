#pragma once
#include <string>

namespace game {

// The grown-up check's question: a sum such as "three hundred plus forty-six", written out in
// words so that a child who cannot read yet has nothing to go on, with a three-digit answer typed
// on a number pad, so that random presses find it once in a thousand tries.
struct GateQuestion {
    int hundreds = 1; // 1..9
    int rest = 11;    // 11..99

    // How the sum reads, "%s plus %s", before the numbers go in.
    static constexpr const char* kSum = "%s plus %s";

    int Answer() const { return hundreds * 100 + rest; }
    std::string AnswerDigits() const { return std::to_string(Answer()); }
    // In the language the game speaks.
    std::string Words() const;

    // A new question from the game's random numbers.
    static GateQuestion Random();
    // 0..99 in words in the game's language ("forty-six"); empty outside.
    static std::string NumberWords(int n);
};

} // namespace game
