#pragma once
#include "game/building/BuildableItems.h"

#include <string>

namespace tolvane {

// A kind and the name of its icon, as the building panels show it.
struct ItemConfig {
    BuildableItems item = BuildableItems::NONE;
    std::string sprite;
};

} // namespace tolvane
