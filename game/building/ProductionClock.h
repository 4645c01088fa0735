#pragma once
#include <cstdint>

namespace tolvane {

// The arithmetic of a production structure, as pure functions of the wall clock and its two
// stored values: the origin (when the current run of units began) and the finished count.
class ProductionClock {
public:
    // Units a structure of this level holds at most.
    static int32_t Capacity(int32_t level) { return level < INT32_MAX ? level + 1 : level; }

    // The count after an update at `now`: one unit per `base` ms after origin + base × count,
    // never lower than the count it had and never outside [0, max].
    static int32_t CountAt(int64_t now, int64_t origin, int32_t count, int64_t base, int32_t max);
    // The origin after collecting `count` units: the progress on the next unit stays, unless the
    // structure was full (its idle time is not credited).
    static int64_t OriginAfterCollect(int64_t now, int64_t origin, int32_t count, int64_t base, int32_t max);
    // The origin when a structure restarts at `now` with `count` units stored (after an upgrade):
    // moved back so that the stored units stand.
    static int64_t OriginKeeping(int64_t now, int32_t count, int64_t base);
    // Milliseconds of progress on the next unit.
    static int64_t Elapsed(int64_t now, int64_t origin, int32_t count, int64_t base);
    // Milliseconds until the next unit, for the panel's timer (0 when full).
    static int64_t UntilNext(int64_t now, int64_t origin, int32_t count, int64_t base, int32_t max);
};

} // namespace tolvane
