#pragma once
#include "game/economy/ResourceConfig.h"
#include "game/economy/ResourceItemConfig.h"

#include <string_view>
#include <vector>

namespace tolvane {

// What the food shop sells: every resource of type FOOD with a price in the food table, named in
// the current language and sorted by that name as the language's readers expect.
class FoodOffers {
public:
    // `configs` is the resource service's list; foods without a price are left out (with a log line).
    static std::vector<ResourceItemConfig> Build(const std::vector<ResourceConfig>& configs,
                                                 std::string_view languageCode);
};

} // namespace tolvane
