/*
 * Derives counts, origins and remaining times from the values passed in, keeping no state of its
 * own.
 */
#include "game/building/ProductionClock.h"

#include <algorithm>

namespace tolvane {

// Adding 1 to both sides keeps a base of 0 from dividing by zero. With origin 0, base 1000, count
// 2, max 5 and now 4500, the step is 2501 / 1001 = 2, so the count becomes 4.
int32_t ProductionClock::CountAt(int64_t now, int64_t origin, int32_t count, int64_t base, int32_t max) {
    max = std::max(0, max);
    const int32_t n = std::clamp(count, 0, max);
    if (base < 0) base = 0;
    // Signed division truncating toward zero; a clock set back gives a negative step, which is dropped.
    const int64_t step = (now + 1 - origin - base * n) / (base + 1);
    const int64_t next = std::clamp<int64_t>(int64_t(n) + std::max<int64_t>(0, step), n, max);
    return static_cast<int32_t>(next);
}

int64_t ProductionClock::OriginAfterCollect(int64_t now, int64_t origin, int32_t count, int64_t base, int32_t max) {
    if (count < max) return origin + base * std::max(0, count);
    return now;
}

int64_t ProductionClock::OriginKeeping(int64_t now, int32_t count, int64_t base) {
    return now - base * std::max(0, count);
}

int64_t ProductionClock::Elapsed(int64_t now, int64_t origin, int32_t count, int64_t base) {
    return now - origin - base * std::max(0, count);
}

// With 400 ms of progress on a base of 1000 this gives 600. Negative progress counts as none.
int64_t ProductionClock::UntilNext(int64_t now, int64_t origin, int32_t count, int64_t base, int32_t max) {
    if (count >= max || base <= 0) return 0;
    const int64_t elapsed = std::max<int64_t>(0, Elapsed(now, origin, count, base));
    return base - elapsed % base;
}

} // namespace tolvane
