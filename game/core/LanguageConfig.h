#pragma once
#include <string_view>

namespace tolvane {

// One language the game is translated into, as the language selector shows it.
struct LanguageConfig {
    std::string_view locale; // the localization table's language name ("German")
    std::string_view flagName; // picture of the flag ("flag_de")
    std::string_view originalName; // the language's name in itself, shown in the selector
    std::string_view isoCode; // ISO 639-1 code matched against the system locale ("de")
};

} // namespace tolvane
