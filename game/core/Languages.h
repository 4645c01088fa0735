#pragma once
#include "engine/core/Component.h"
#include "game/core/LanguageConfig.h"

#include <array>
#include <functional>
#include <string_view>

namespace engine {
class Dropdown;
}

namespace tolvane {

// The language selector of the settings: one drop-down entry per language with its
// flag and native name; choosing an entry switches and remembers the language.
class Languages : public engine::Component {
public:
    // In the order the selector lists them.
    static constexpr std::array<LanguageConfig, 4> LANGUAGES{{
        {"German", "flag_de", "Deutsch", "de"},
        {"English", "flag_en", "English", "en"},
        {"Spanish", "flag_es", "Español", "es"},
        {"Polish", "flag_pl", "Polski", "pl"},
    }};

    // Position of a language in LANGUAGES, or -1.
    static int IndexOf(std::string_view locale);

    // The settings' drop-down list (scene content); may be set before or after Start.
    engine::Dropdown* dropdown = nullptr;
    // Played when the player picks a language (the scene's button sound).
    std::function<void()> buttonSound;

    // Fills the list, selects the current language and listens for the player's choice.
    void Start() override;

    // The entry the selector shows selected: the current language's.
    int SelectedIndex() const;
    // The player chose entry `index` of the list: switch, store, play the button sound.
    void OnValueChanged(int index);
};

} // namespace tolvane
