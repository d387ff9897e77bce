#pragma once
#include <string>
#include <vector>

namespace engine {

// Picks the language the game speaks from the device's preferred ones, best first. Tags come in
// any of the usual spellings ("pt-PT", "pt_BR.UTF-8", "de_AT@euro", "zh-Hans-CN"); `supported`
// holds codes as "fr" or "pt-BR". The first preferred tag with a supported match wins: the same
// language and region, else the language alone ("de-AT" -> "de"), else the one supported
// region of that language ("pt-PT" -> "pt-BR"). Empty when nothing matches.
std::string MatchLanguage(const std::vector<std::string>& preferred,
                          const std::vector<std::string>& supported);

// A tag in the form the game uses: lower-case language, upper-case region, "-" between,
// without script, encoding or modifier ("pt_br.UTF-8" -> "pt-BR", "zh-Hans-CN" -> "zh-CN").
std::string NormaliseLanguageTag(const std::string& tag);

} // namespace engine
