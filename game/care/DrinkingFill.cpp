#include "game/care/DrinkingFill.h"

#include <cmath>

namespace tolvane {

int32_t DrinkingFill::Steps(float value, int32_t lastStep) {
    if (!std::isfinite(value)) return 0;
    // Needs live in 0..100; start no lower than one drink below zero so the loop stays short.
    int32_t i = int32_t(std::floor(std::fmax(value, -POINTS_PER_DRINK - 1.0f)));
    int32_t steps = 0;
    while (i <= lastStep && value + POINTS_PER_DRINK > float(i)) {
        ++steps;
        ++i;
    }
    return steps;
}

} // namespace tolvane
