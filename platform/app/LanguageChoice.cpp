/*
 * Picks the language by falling through from the command line to the device and then English, and
 * pairs it with a reason for the log.
 */
#include "platform/app/LanguageChoice.h"

#include "engine/locale/LocaleMatch.h"
#include "engine/locale/Localization.h"

namespace platform {

LanguageChoice ChooseLanguage(const AppOptions& options, const std::vector<std::string>& devicePreferred) {
    using engine::Localization;
    if (!options.language.empty())
        return {engine::MatchLanguage({options.language}, Localization::Languages()), "--lang"};
    // FixedStep also covers a headless run without a script, while a paced script goes on to the
    // device's languages.
    if (options.FixedStep()) return {"en", "a scripted run without --lang"};
    // Built only for the reason text, for example "fr-CA, en".
    std::string listed;
    for (const std::string& tag : devicePreferred)
        listed += (listed.empty() ? "" : ", ") + tag;
    const std::string code = engine::MatchLanguage(devicePreferred, Localization::Languages());
    if (code.empty())
        return {"en", listed.empty() ? "the device names no language"
                                     : "none of the device's (" + listed + ") is spoken"};
    return {code, "the device prefers " + listed};
}

} // namespace platform
