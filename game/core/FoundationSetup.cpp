#include "game/core/FoundationSetup.h"

#include "engine/core/Scenes.h"
#include "game/core/LanguageSettings.h"
#include "game/core/MusicAndSounds.h"
#include "game/core/NavigationCommands.h"

namespace tolvane {

void FoundationSetup::Register() {
    LanguageSettings::LoadTexts();
    NavigationCommands::Register();
    // The store is open once the first scene loads: that is when the stored language counts.
    engine::Scenes::AddLoadedHandler([](const std::string&) {
        static bool languageApplied = false;
        if (!languageApplied) {
            languageApplied = true;
            LanguageSettings::ApplyStartLanguage();
        }
        MusicAndSounds::ConfigSound();
    });
}

} // namespace tolvane
