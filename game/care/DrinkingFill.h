#pragma once
#include <cstdint>

namespace tolvane {

// How much a drink gives: about five points of hunger and of energy, but drinking never
// lifts hunger above 35 or energy above 20 (water is no meal and no rest).
class DrinkingFill {
public:
    // The last whole value a drink step may start from.
    static constexpr int32_t HUNGER_LAST_STEP = 34;
    static constexpr int32_t ENERGY_LAST_STEP = 19;
    static constexpr float POINTS_PER_DRINK = 5.0f;
    // Seconds between two one-point steps.
    static constexpr float STEP_SECONDS = 2.0f / 47.0f;

    // One-point steps from `value`: i = floor(value); while i <= lastStep and value + 5 > i, step.
    static int32_t Steps(float value, int32_t lastStep);
    static int32_t HungerSteps(float hunger) { return Steps(hunger, HUNGER_LAST_STEP); }
    static int32_t EnergySteps(float energy) { return Steps(energy, ENERGY_LAST_STEP); }
};

} // namespace tolvane
