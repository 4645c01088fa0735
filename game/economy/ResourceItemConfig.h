#pragma once
#include "game/economy/Resource.h"
#include "game/economy/ResourceRequirement.h"

#include <string>

namespace tolvane {

// One resource offered in a shop: the price of a unit, what is sold, its translated name, its
// icon and its model. Built fresh each time a shop opens.
struct ResourceItemConfig {
    ResourceRequirement prize;
    Resource resource = Resource::COINS;
    std::string title;
    std::string sprite;
    std::string prefabPath;
};

} // namespace tolvane
