#pragma once
#include "engine/i18n/LocalizationTable.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The process-wide localization: the loaded table, the current language and the
// texts on screen that relabel themselves when the language changes.
class Localization {
public:
    using Listener = std::function<void()>;

    static LocalizationTable& Table();

    // The current language; the table's first language until one is chosen.
    static std::string CurrentLanguage();
    // Makes `language` current and tells every listener. A language the table
    // does not have is ignored (returns false), so a stale stored choice cannot
    // leave the game without texts.
    static bool SetCurrentLanguage(std::string_view language);

    // The ICU locale id ("de") whose conventions a language's numbers and plural
    // forms follow. A language without one follows "en".
    static void SetLanguageLocale(std::string_view language, std::string locale);
    static std::string CurrentLocale();

    // The key's text in the current language (see LocalizationTable::Lookup).
    static std::string Get(std::string_view key);

    // Called after every change of the current language. Returns a handle for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int handle);

    // Back to an empty table and no language (tests). The languages' locales stay:
    // they describe the languages, not the state of a run.
    static void Reset();
};

// The user's locale as the system reports it ("de_DE.UTF-8", "pl", "C" ...),
// from LC_ALL, LC_MESSAGES, LANG and LANGUAGE in that order; empty when none is set.
std::string SystemLocale();

// The ISO 639-1 language code of a locale text in lower case ("de" for "de_DE.UTF-8");
// empty for "C", "POSIX" or an empty text.
std::string LocaleLanguageCode(std::string_view locale);

} // namespace engine
