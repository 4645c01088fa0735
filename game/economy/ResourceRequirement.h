#pragma once
#include "game/economy/Resource.h"

#include <cstdint>

namespace tolvane {

// A resource and a count: the form of every price, cost and reward list.
struct ResourceRequirement {
    Resource resource = Resource::COINS;
    int32_t quantity = 0;

    friend bool operator==(const ResourceRequirement&, const ResourceRequirement&) = default;
};

} // namespace tolvane
