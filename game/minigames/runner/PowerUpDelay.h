#pragma once
#include <cmath>
#include <cstdint>

namespace tolvane {

// A power-up's cool-down as its button counts it: whole seconds of the upgrade's value, in ms.
struct PowerUpDelay {
    static int64_t Milliseconds(float seconds) {
        if (!std::isfinite(seconds) || seconds < 0.0f) return 0;
        return static_cast<int64_t>(seconds) * 1000;
    }
};

} // namespace tolvane
