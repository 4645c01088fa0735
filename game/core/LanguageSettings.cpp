/*
 * Loads the text table and decides which language the game runs in. At start a stored choice wins
 * if it is a listed language, then a match for the system locale, then DEFAULT_LANGUAGE. Choose
 * switches the language later and stores the choice for the next start.
 */
#include "game/core/LanguageSettings.h"

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "game/core/AssetRoot.h"
#include "game/core/Languages.h"
#include "game/core/TLMemory.h"

namespace tolvane {

std::string LanguageSettings::DefaultTablePath() { return AssetRoot::Path("i18n/strings.tsv"); }

bool LanguageSettings::LoadTexts(const std::string& path) {
    for (const LanguageConfig& language : Languages::LANGUAGES)
        engine::Localization::SetLanguageLocale(language.locale, std::string(language.isoCode));
    std::vector<engine::LocalizationTable::Problem> problems;
    const bool ok = engine::Localization::Table().LoadFile(path, &problems);
    // Problems are logged whether or not the load succeeded.
    for (const auto& problem : problems)
        engine::LogWarning("texts " + path + ":" + std::to_string(problem.line) + ": " + problem.message);
    return ok;
}

std::string LanguageSettings::LanguageForLocale(std::string_view systemLocale) {
    const std::string code = engine::LocaleLanguageCode(systemLocale);
    for (const LanguageConfig& language : Languages::LANGUAGES)
        if (language.isoCode == code) return std::string(language.locale);
    return std::string(DEFAULT_LANGUAGE);
}

std::string LanguageSettings::StartLanguage(std::string_view systemLocale) {
    const std::string stored = TLMemory::getString(KEY);
    // A stored name that is not in the list is passed over, so removing a language from the game
    // falls back to the system locale.
    if (Languages::IndexOf(stored) >= 0) return stored;
    return LanguageForLocale(systemLocale);
}

void LanguageSettings::ApplyStartLanguage() {
    // SetCurrentLanguage can refuse even a listed language; the default is tried then.
    if (!engine::Localization::SetCurrentLanguage(StartLanguage(engine::SystemLocale())))
        engine::Localization::SetCurrentLanguage(DEFAULT_LANGUAGE);
}

bool LanguageSettings::Choose(std::string_view locale) {
    if (Languages::IndexOf(locale) < 0) return false;
    if (!engine::Localization::SetCurrentLanguage(locale)) return false;
    // Stored only after the switch succeeded, so a refused language does not come back at the next
    // start.
    TLMemory::setString(KEY, locale);
    return true;
}

} // namespace tolvane
