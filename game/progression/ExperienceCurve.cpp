#include "game/progression/ExperienceCurve.h"

#include <cmath>
#include <limits>

namespace tolvane {

int32_t ExperienceCurve::Threshold(int32_t level, float doubling, float offset) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    float sum = 0.0f;
    for (int64_t i = 1; i <= int64_t(level) + 1; ++i) {
        const float fi = static_cast<float>(i);
        sum += std::floor(200.0f * std::pow(2.0f, fi / doubling) + fi);
        // Past the 32-bit range every further term only adds: the threshold is the largest amount.
        if (!std::isfinite(sum) || double(sum) + offset >= double(kMax)) return kMax;
    }
    return static_cast<int32_t>(std::floor(offset + sum));
}

ExperienceCurve::Climb ExperienceCurve::Apply(int32_t level, int32_t exp, int32_t grant,
                                              const std::function<int32_t(int32_t)>& threshold) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    Climb climb;
    int64_t total = int64_t(exp) + grant;
    for (int32_t at = level;; ++at, ++climb.levels) {
        const int32_t needed = threshold(at);
        if (total < needed) break;
        // The last level there is: keep what does not fit, short of the threshold.
        if (at == kMax) {
            total = needed - 1;
            break;
        }
        total -= needed;
    }
    climb.exp = static_cast<int32_t>(total);
    return climb;
}

} // namespace tolvane
