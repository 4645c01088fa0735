#pragma once
#include <string>
#include <string_view>

namespace tolvane {

// Which language the game speaks: the player's stored choice, else the system's
// language when the game has it, else English. Loads the text table too.
class LanguageSettings {
public:
    // The player's choice (a table language name such as "Polish"). A reset wipes it.
    static constexpr std::string_view KEY = "tl2XXlanguageXXchoice";
    static constexpr std::string_view DEFAULT_LANGUAGE = "English";

    // The shipped text table (assets/i18n/strings.tsv).
    static std::string DefaultTablePath();
    // Loads the table into the engine's localization and tells it each language's
    // locale (numbers and plural forms). False when the file is missing or broken.
    static bool LoadTexts(const std::string& path = DefaultTablePath());

    // The language a start with this system locale uses when nothing is stored.
    static std::string LanguageForLocale(std::string_view systemLocale);
    // The stored choice when it names a language of the game, else the system's language.
    static std::string StartLanguage(std::string_view systemLocale);
    // Makes StartLanguage(the system locale) current; the app calls it once at start.
    static void ApplyStartLanguage();

    // The player picked a language: make it current and remember it.
    static bool Choose(std::string_view locale);
};

} // namespace tolvane
