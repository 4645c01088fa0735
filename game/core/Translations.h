#pragma once
#include "game/core/AchievementTranslation.h"

#include <map>
#include <string>
#include <string_view>

namespace tolvane {

// The text keys of things the game names by enumeration: runner upgrades,
// buildable structures, resources and achievements. The maps are keyed by the
// enumeration member's name (the same name the store uses), so each owner of an
// enumeration looks its members up without this class depending on it.
class Translations {
public:
    using KeyMap = std::map<std::string, std::string, std::less<>>;

    static const KeyMap& upgrades();
    static const KeyMap& buildables();
    static const KeyMap& resources();
    static const std::map<std::string, AchievementTranslation, std::less<>>& achievements();

    // title = name + ".title"; description = (description, or name when empty) + ".description".
    static AchievementTranslation CreateTranslation(std::string_view name, std::string_view description = {});

    // The key of a map entry, or empty when the member has none.
    static std::string KeyOf(const KeyMap& map, std::string_view member);

    // "objectFunctional", "objectProductional", "objectDecorational" for the item
    // purposes FUNCTIONAL, PRODUCTION and DECORATION; empty for anything else.
    static std::string ItemPurposeKey(std::string_view purpose);
    // The purpose's text in the current language.
    static std::string TranslateItemPurpose(std::string_view purpose);
};

} // namespace tolvane
