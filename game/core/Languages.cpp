#include "game/core/Languages.h"

#include "engine/i18n/Localization.h"
#include "game/core/LanguageSettings.h"

namespace tolvane {

int Languages::IndexOf(std::string_view locale) {
    for (size_t i = 0; i < LANGUAGES.size(); ++i)
        if (LANGUAGES[i].locale == locale) return int(i);
    return -1;
}

int Languages::SelectedIndex() const {
    const int index = IndexOf(engine::Localization::CurrentLanguage());
    return index >= 0 ? index : IndexOf(LanguageSettings::DEFAULT_LANGUAGE);
}

void Languages::OnValueChanged(int index) {
    if (index < 0 || size_t(index) >= LANGUAGES.size()) return;
    LanguageSettings::Choose(LANGUAGES[size_t(index)].locale);
    if (buttonSound) buttonSound();
}

} // namespace tolvane
