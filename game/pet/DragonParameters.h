#pragma once
#include <cstdint>

namespace tolvane {

// The dragon's four needs, each 0..100 where 100 is best. HUNGER is how well fed it is,
// HEALTH is its cleanliness, ENERGY falls while awake and refills while asleep.
enum class DragonParameters : int32_t {
    HAPPINESS = 0,
    HUNGER = 1,
    ENERGY = 2,
    HEALTH = 3,
};

} // namespace tolvane
