#pragma once
#include <string>

namespace engine {

// A whole number 0..999 written out in one of the shipped languages ("forty-six",
// "quarante-six", "sechsundvierzig", "сорок шесть"), as a grown-up reads it aloud; empty outside
// that range. A language the game does not speak gets English.
std::string NumberWords(int n, const std::string& language);

} // namespace engine
