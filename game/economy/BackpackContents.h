#pragma once
#include "game/economy/ResourceConfig.h"

#include <map>
#include <optional>
#include <vector>

namespace tolvane {

// One line of the backpack list.
struct BackpackEntry {
    Resource resource = Resource::COINS;
    std::string sprite;
    int32_t quantity = 0;
    bool isCollected = false; // shows a haul's amount, not the wallet's
};

// What the backpack lists: the wallet (what the player owns first, then the rest), or a haul
// (a run, a flight, a chest) when one is given, in the resource service's order.
class BackpackContents {
public:
    static std::vector<BackpackEntry> Build(const std::vector<ResourceConfig>& configs,
                                            const std::optional<std::map<Resource, int32_t>>& haul, bool withResources);
    // "x N", as the wallet's amount labels read.
    static std::string AmountText(int32_t quantity);
};

} // namespace tolvane
