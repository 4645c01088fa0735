#pragma once
#include <cstdint>

namespace tolvane {

// The power-ups' and the lives' values before any upgrade.
struct RunnerUpgradeValues {
    static constexpr float MAGNET_DEFAULT_DURATION = 1.5f; // s
    static constexpr int64_t MAGNET_DEFAULT_DELAY = 15000; // ms
    static constexpr float INVINCIBLE_DEFAULT_DURATION = 2.0f; // s
    static constexpr int64_t INVINCIBLE_DEFAULT_DELAY = 20000; // ms
    static constexpr int DEFAULT_LIFE = 1;
};

} // namespace tolvane
