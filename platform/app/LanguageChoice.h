#pragma once
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"

namespace platform {

struct LanguageChoice {
    std::string code;   // one of the shipped languages
    std::string reason; // for the log: where it came from
};

// --lang when given; else, in a run that is not scripted, the first of the device's preferred
// languages the game speaks; else English. A scripted run leaves the device out, so it plays
// the same on every machine.
LanguageChoice ChooseLanguage(const AppOptions& options, const std::vector<std::string>& devicePreferred);

} // namespace platform
