#pragma once
#include "game/economy/ResourceRequirement.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tolvane {

// What the first build of a kind takes: time, the factor that scales time and prices per level,
// the trainer level it needs and its price. The price list is shared by every copy and never changed.
struct BuildableItemRequirements {
    int64_t timeToBuildInSeconds = 0;
    float levelUpFactor = 0.0f;
    int32_t trainerLevel = 0;
    std::shared_ptr<const std::vector<ResourceRequirement>> resourceRequirements;

    std::span<const ResourceRequirement> Resources() const {
        return resourceRequirements ? std::span<const ResourceRequirement>(*resourceRequirements)
                                    : std::span<const ResourceRequirement>();
    }
};

} // namespace tolvane
