/*
 * Fills the language drop-down from the fixed table and turns a picked row into a language choice.
 * Row numbers are table positions throughout, so the options must be added in table order.
 */
#include "game/core/Languages.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/Dropdown.h"
#include "game/core/IconSource.h"
#include "game/core/LanguageSettings.h"

namespace tolvane {

int Languages::IndexOf(std::string_view locale) {
    for (size_t i = 0; i < LANGUAGES.size(); ++i)
        if (LANGUAGES[i].locale == locale) return int(i);
    return -1;
}

void Languages::Start() {
    if (!dropdown) return;
    dropdown->options.clear();
    for (const LanguageConfig& language : LANGUAGES)
        dropdown->options.push_back({std::string(language.originalName), IconSource::Find(language.flagName), 1.5f});
    // Set without notifying, because filling the list is no pick: it must not store a language or
    // play the sound.
    dropdown->SetValueWithoutNotify(SelectedIndex());
    auto self = Weak(this);
    // The weak handle lets the drop-down outlive this component; a late pick then does nothing.
    dropdown->onValueChanged = [self](int index) {
        if (self) self->OnValueChanged(index);
    };
}

int Languages::SelectedIndex() const {
    const int index = IndexOf(engine::Localization::CurrentLanguage());
    // A current language outside the table selects English, row 1.
    return index >= 0 ? index : IndexOf(LanguageSettings::DEFAULT_LANGUAGE);
}

void Languages::OnValueChanged(int index) {
    if (index < 0 || size_t(index) >= LANGUAGES.size()) return;
    LanguageSettings::Choose(LANGUAGES[size_t(index)].locale);
    if (buttonSound) buttonSound();
}

} // namespace tolvane
