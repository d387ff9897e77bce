/*
 * Checks which language the game starts in, first with device languages given by hand, then with
 * those read from the system's settings. ChooseLanguage returns a code and a reason; the second
 * test changes the process environment and puts it back afterwards.
 */
#include <doctest/doctest.h>

#include <cstdlib>
#include <optional>

#include "platform/app/LanguageChoice.h"
#include "platform/sdl/device/SdlLocales.h"

using platform::AppOptions;
using platform::ChooseLanguage;

TEST_CASE("the game speaks --lang, else the device's language in a run that is not scripted, else English") {
    AppOptions window, scripted, forced;
    scripted.headless = true;
    // Headless as well, so that the table shows --lang winning over the rule for scripted runs.
    forced.headless = true;
    forced.language = "fr";
    struct Case {
        const AppOptions* options;
        std::vector<std::string> device;
        const char* code;
        const char* reason;
    };
    // A regional tag can match by its language alone: "de-AT" gives "de", and "pt-PT" gives
    // "pt-BR" after "nl-NL" finds no match.
    const Case cases[] = {
        {&forced, {"de-AT"}, "fr", "--lang"}, {&scripted, {"de-AT"}, "en", "scripted"},
        {&window, {"de-AT"}, "de", "de-AT"},  {&window, {"nl-NL", "pt-PT"}, "pt-BR", "nl-NL, pt-PT"},
        {&window, {"nl-NL"}, "en", "nl-NL"},  {&window, {}, "en", "names no language"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.code);
        const platform::LanguageChoice choice = ChooseLanguage(*c.options, c.device);
        CHECK(choice.code == c.code);
        CHECK(choice.reason.find(c.reason) != std::string::npos);
    }
}

TEST_CASE("the device's preferred languages come from the system's settings") {
    // SDL reads a desktop's settings from the environment.
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // An optional keeps a variable that was unset apart from one set to an empty string, so each
    // is restored as it was.
    std::vector<std::optional<std::string>> saved;
    for (const char* n : names) {
        const char* v = std::getenv(n);
        saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        // All are cleared, since LANGUAGE or LC_ALL could otherwise take precedence over the LANG
        // set below.
        unsetenv(n);
    }
    setenv("LANG", "pt_PT.UTF-8", 1);
    const std::vector<std::string> tags = platform::PreferredLocales();
    REQUIRE(!tags.empty());
    // The underscore becomes a hyphen and the character set is dropped.
    CHECK(tags.front() == "pt-PT");
    for (std::size_t i = 0; i < saved.size(); ++i)
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
}
