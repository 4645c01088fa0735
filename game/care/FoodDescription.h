#pragma once
#include "game/economy/Resource.h"
#include "game/economy/ResourceRequirement.h"

#include <string>

namespace tolvane {

// One food as the feeder and the food shop see it: price, icon, name, calories, how much of
// a cauldron one unit fills, and its 3D model. A plain value, copied freely.
struct FoodDescription {
    Resource resource = Resource::COINS;
    ResourceRequirement prize{Resource::COINS, 0};
    // Icon asset name ("icon-apple"); empty for an unknown food.
    std::string sprite;
    // Translation key of the food's name ("resource/apple").
    std::string title;
    std::string spriteFileName;
    float kcal = 0.0f;
    float filling = 0.0f;
    // Model asset name ("Food-Apple").
    std::string prefabPath;
};

} // namespace tolvane
