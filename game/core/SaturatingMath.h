#pragma once
#include <cstdint>
#include <limits>

namespace tolvane {

// Counters and amounts are stored as 32-bit integers; sums are taken in 64 bits
// and pinned to the 32-bit range so a huge grant can never wrap an amount negative.
inline int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    return ClampToInt32(static_cast<int64_t>(a) + static_cast<int64_t>(b));
}

} // namespace tolvane
