#pragma once
#include <cstdint>

namespace tolvane {

// Where the player's wealth stands among the treasure levels: the level, the wealth itself, and the
// wealth at which this level and the one before it end. Wealth is 64-bit: a full wallet of coins and
// diamonds (each up to the 32-bit limit) is worth about fifty times that limit.
struct WealthData {
    int32_t level = 1;
    int64_t progress = 0;
    int64_t max = 0;
    int64_t previousMax = 0;

    friend bool operator==(const WealthData&, const WealthData&) = default;
};

} // namespace tolvane
