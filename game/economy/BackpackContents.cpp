/*
 * Turns the resource list into backpack lines, taking amounts from the given haul or from the
 * wallet. The order comes from configs, and a resource missing from it is not listed even if the
 * haul holds it.
 */
#include "game/economy/BackpackContents.h"

#include "game/core/Utils.h"
#include "game/economy/ResourcesMemory.h"

#include <algorithm>

namespace tolvane {

std::vector<BackpackEntry> BackpackContents::Build(const std::vector<ResourceConfig>& configs,
                                                   const std::optional<std::map<Resource, int32_t>>& haul,
                                                   bool withResources) {
    std::vector<BackpackEntry> out;
    for (const ResourceConfig& c : configs) {
        BackpackEntry e{c.resource, c.sprite, 0, false};
        if (withResources) {
            // Asking for a haul without giving one yields an empty list, not the wallet.
            if (!haul) continue;
            const auto it = haul->find(c.resource);
            if (it == haul->end() || it->second <= 0) continue;
            e.quantity = it->second;
            e.isCollected = true;
        } else {
            // Zero amounts stay in: wallet amounts 0, 5, 0, 2 in list order come out as 5, 2, 0,
            // 0.
            e.quantity = ResourcesMemory::GetResource(c.resource);
        }
        out.push_back(std::move(e));
    }
    // The wallet shows what the player owns first; what they have none of follows, each part
    // in the service's order.
    if (!withResources)
        std::stable_partition(out.begin(), out.end(), [](const BackpackEntry& e) { return e.quantity > 0; });
    return out;
}

std::string BackpackContents::AmountText(int32_t quantity) { return "x " + Utils::FormatNumber(quantity); }

} // namespace tolvane
