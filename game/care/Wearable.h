#pragma once
#include "game/care/WearableId.h"
#include "game/care/WearableType.h"
#include "game/core/DragonStadium.h"
#include "game/economy/ResourceRequirement.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace tolvane {

// Where a wearable sits on its body part: Euler angles in degrees, position and scale, relative
// to the part.
struct TransformConfig {
    glm::vec3 localRotations{0.0f};
    glm::vec3 localPosition{0.0f};
    glm::vec3 localScale{1.0f};
    friend bool operator==(const TransformConfig&, const TransformConfig&) = default;
};

// One wearable of the catalogue: what it is, its model and icon, the trainer level and price to
// buy it, and its placement for the baby, the teen and the adult. An entry with id NONE is "nothing".
struct Wearable {
    WearableId id = WearableId::NONE;
    WearableType type = WearableType::HEAD_DECORATION;
    std::string prefabPathName;
    std::string iconPathName;
    int32_t requiredTrainerLevel = 0;
    ResourceRequirement price;
    std::map<DragonStadium, TransformConfig> transformConfigs;
};

} // namespace tolvane
