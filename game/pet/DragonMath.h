#pragma once
#include <cstdint>

namespace tolvane {

// The figures the dragon information panel shows: weight, height and body-mass index by growth.
class DragonMath {
public:
    static constexpr float BMI_PERFECT_VALUE = 21.5f;

    // Kilograms: min + (max - min) * growth / 100 rounded to a whole number (halves to even),
    // at most max, then times foodFactor truncated to an integer.
    static int32_t GetWeight(float min, float max, float growth, float foodFactor);
    // Metres: min + (max - min) * growth / 100 rounded to a whole number (halves to even), at most max.
    static float GetHeight(float min, float max, float growth);
    static float GetBMI2(float foodFactor);
};

} // namespace tolvane
