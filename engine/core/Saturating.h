#pragma once
#include <cstdint>
#include <limits>

namespace engine {

// 64-bit sums and differences of times that stop at the limits instead of wrapping
// (a clock or a stored timestamp may hold anything).
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t out;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

} // namespace engine
