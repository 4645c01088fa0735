#pragma once
#include "game/building/BuildableItemPurpose.h"
#include "game/building/BuildableItemRequirements.h"

#include <cstdint>
#include <string>

namespace tolvane {

// One kind's design data: requirements, purpose, highest level, shown name and (for production)
// the milliseconds one unit takes. A value: every caller holds its own copy.
struct BuildableItemConfig {
    BuildableItemRequirements requirements;
    BuildableItemPurpose purpose = BuildableItemPurpose::DECORATION;
    int32_t maxLevel = 0;
    std::string itemName;
    int64_t productionTimeBase = 0;
};

} // namespace tolvane
