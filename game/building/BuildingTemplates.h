#pragma once
#include "game/building/BuildableItems.h"

#include <string>

namespace tolvane {

// Registers everything the building feature makes by name: each kind's structure on a slot, its
// finished form and models per level, the plot, the site and its gauge, effects, buttons,
// panels and the sounds.
class BuildingTemplates {
public:
    static constexpr const char* PLOT = "building/plot";
    static constexpr const char* PLOT_BUTTON = "building/plotButton";
    static constexpr const char* HIGHLIGHT = "building/highlight";
    static constexpr const char* DESTROY_EFFECT = "building/destroyEffect";
    static constexpr const char* ITEMS_LIST = "building/itemsList";

    static void Register();
    // "buildable/APPLE_TREE": the kind's structure template for a slot.
    static std::string StructureTemplate(BuildableItems kind);
    // The kind's icon name ("buildable-APPLE_TREE").
    static std::string Icon(BuildableItems kind);
};

} // namespace tolvane
