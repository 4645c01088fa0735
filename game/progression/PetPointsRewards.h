#pragma once
#include <cstdint>

namespace tolvane {

// Trainer experience paid for care actions outside the arena.
struct PetPointsRewards {
    static constexpr int32_t CLEAN_POOP = 25;
    static constexpr int32_t PREPARE_MEAL = 50;
    static constexpr int32_t DRINK_WATER = 2;
};

} // namespace tolvane
