#pragma once
#include <cstdint>
#include <functional>

namespace tolvane {

// The experience curves of the trainer and of the dragon's battle record, and the level-up loop
// both share. Thresholds are summed in single precision, as they always were, and pinned to the
// 32-bit range: from a few hundred levels on every threshold is the largest amount, so a huge
// grant ends after a bounded number of levels instead of looping on a wrapped threshold.
class ExperienceCurve {
public:
    // floor(offset + sum for i = 1 .. level + 1 of floor(200 * 2^(i / doubling) + i)), at most INT32_MAX.
    static int32_t Threshold(int32_t level, float doubling, float offset);

    struct Climb {
        int32_t levels = 0; // levels gained
        int32_t exp = 0; // experience left towards the next one
    };
    // What `grant` does to `exp` gathered at `level`: as many levels as it reaches (never past
    // INT32_MAX), the rest kept.
    static Climb Apply(int32_t level, int32_t exp, int32_t grant, const std::function<int32_t(int32_t)>& threshold);
};

} // namespace tolvane
