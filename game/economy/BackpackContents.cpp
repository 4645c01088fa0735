#include "game/economy/BackpackContents.h"

#include "game/economy/ResourcesMemory.h"

namespace tolvane {

std::vector<BackpackEntry> BackpackContents::Build(const std::vector<ResourceConfig>& configs,
                                                   const std::optional<std::map<Resource, int32_t>>& haul,
                                                   bool withResources) {
    std::vector<BackpackEntry> out;
    for (const ResourceConfig& c : configs) {
        BackpackEntry e{c.resource, c.sprite, 0, false};
        if (withResources) {
            if (!haul) continue;
            const auto it = haul->find(c.resource);
            if (it == haul->end() || it->second <= 0) continue;
            e.quantity = it->second;
            e.isCollected = true;
        } else {
            e.quantity = ResourcesMemory::GetResource(c.resource);
        }
        out.push_back(std::move(e));
    }
    return out;
}

std::string BackpackContents::AmountText(int32_t quantity) { return "x " + std::to_string(quantity); }

} // namespace tolvane
