#pragma once
#include "game/care/FoodDescription.h"
#include "game/economy/Resource.h"

#include <map>

namespace tolvane {

// The table of the nineteen foods, built once; shared by the feeder and the food shop.
class FoodsManager {
public:
    // The food's entry; an empty description (no price, no icon, zero values) for anything else.
    static FoodDescription GetFoodDescription(Resource resource);
    static const std::map<Resource, FoodDescription>& Table();
};

} // namespace tolvane
