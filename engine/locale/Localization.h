#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/locale/Catalogue.h"

namespace engine {

// The language the player reads. Texts are looked up by their English wording when they are
// shown; English needs no catalogue. A text the current catalogue lacks shows in English, with
// one warning per text and language.
class Localization {
  public:
    // The languages the game ships, English first.
    static const std::vector<std::string>& Languages();
    // The language's name in itself ("Français"), for a picker.
    static std::string NativeName(const std::string& code);
    // The catalogue file of a language under `folder` ("pt-BR" -> folder/pt_BR.po).
    static std::string CataloguePath(const std::string& folder, const std::string& code);

    // Switches to a shipped language (any spelling, or a neighbour: "pt_BR", "pt-PT"), reading its catalogue
    // from `folder`. An unknown code or an unreadable catalogue logs an error and leaves
    // English; false then.
    static bool SetLanguage(const std::string& code, const std::string& folder);
    // For tests: a catalogue made in memory.
    static void SetCatalogue(const std::string& code, Catalogue catalogue);
    // Back to English.
    static void Reset();
    static const std::string& Language();

    // The text in the current language (the English itself in English or when missing).
    static const std::string& Translate(const std::string& english);
    // The form for `n`, with every "%d" replaced by n ("%d photos" -> "3 Fotos").
    static std::string Plural(const std::string& singular, const std::string& plural, unsigned long n);
    // The text in the current language with its "%s" replaced by `parts` in order (pieces the
    // game puts together, such as numbers in words).
    static std::string Format(const std::string& english, const std::vector<std::string>& parts);

  private:
    static void Missing(const std::string& english);

    static inline std::string language = "en";
    static inline Catalogue catalogue;
    static inline std::set<std::string> warned;
};

} // namespace engine
