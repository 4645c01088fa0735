#pragma once
#include "game/building/BuildableItems.h"

#include <string>

namespace tolvane {

// One kind a slot offers and the structure template it is built from on that slot.
struct ItemToBuildConfig {
    BuildableItems buildableItem = BuildableItems::NONE;
    std::string itemPrefab;
};

} // namespace tolvane
