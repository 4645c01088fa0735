#pragma once
#include <string_view>

namespace tolvane {

// The names under which building objects exist at most once: each is destroyed before a new one is made.
struct BuildingNames {
    static constexpr std::string_view ACTIVATION_BUTTON = "ItemActivationButton";
    static constexpr std::string_view ITEMS_LIST_PANEL = "ItemsListPanel";
    static constexpr std::string_view REQUIREMENTS_PANEL = "ItemRequirementsPanel";
    static constexpr std::string_view TIMER_PANEL = "ItemUnderConstructionTimerPanel";
    static constexpr std::string_view PROPERTIES_PANEL = "ItemPropertiesPanel";
    static constexpr std::string_view LEVEL_UP_PANEL = "ItemLevelUpPanel";
    static constexpr std::string_view DESTROY_PANEL = "ItemDestroyPanel";
    static constexpr std::string_view UNDER_CONSTRUCTION_PANEL = "UnderConstructionPanel";
};

} // namespace tolvane
