#include "game/pet/DragonMath.h"

#include <cmath>
#include <limits>

namespace tolvane {

namespace {

// Whole number, halves to even (the current rounding mode is never changed by the game).
float RoundEven(float v) { return std::nearbyint(v); }

// Truncates towards zero; values beyond the integer range stop at its ends, NaN gives 0.
int32_t TruncateToInt(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

} // namespace

int32_t DragonMath::GetWeight(float min, float max, float growth, float foodFactor) {
    float w = RoundEven(min + (max - min) * growth / 100.0f);
    w = w < max ? w : max;
    return TruncateToInt(w * foodFactor);
}

float DragonMath::GetHeight(float min, float max, float growth) {
    const float h = RoundEven(min + (max - min) * growth / 100.0f);
    return h < max ? h : max;
}

float DragonMath::GetBMI2(float foodFactor) { return BMI_PERFECT_VALUE * foodFactor; }

} // namespace tolvane
