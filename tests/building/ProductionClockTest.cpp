#include "game/building/ProductionClock.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

constexpr int64_t T = 1'700'000'000'000;
constexpr int64_t APPLE = 390'000; // 6 min 30 s a unit
constexpr int64_t DIAMOND = 14'400'000; // 4 h a unit

TEST(ProductionClock, CountsUnitsFromTheOrigin) {
    struct Case {
        const char* what;
        int64_t now, origin;
        int32_t count;
        int64_t base;
        int32_t max, expected;
    };
    const Case cases[] = {
        {"1 ms before the first unit", T + APPLE - 1, T, 0, APPLE, 2, 0},
        {"the first unit exactly", T + APPLE, T, 0, APPLE, 2, 1},
        {"the second unit exactly", T + 2 * APPLE, T, 1, APPLE, 2, 2},
        {"1 ms before the second", T + 2 * APPLE - 1, T, 1, APPLE, 2, 1},
        {"full stays full however long", T + 100 * APPLE, T, 2, APPLE, 2, 2},
        {"a long absence is capped", T + 100 * APPLE, T, 0, APPLE, 2, 2},
        // One update may add one unit less than the time covers (the division is by base + 1).
        {"catch-up: one short", T + 10 * APPLE, T, 0, APPLE, 20, 9},
        {"catch-up: the next update adds it", T + 10 * APPLE + 1000, T, 9, APPLE, 20, 10},
        {"diamonds mine level 3 holds 4", T + 30 * DIAMOND, T, 0, DIAMOND, 4, 4},
        {"diamonds mine: one per 4 hours", T + DIAMOND, T, 0, DIAMOND, 4, 1},
        // A clock set back never lowers the count (it used to give -1).
        {"clock set back, nothing stored", T - 5 * APPLE, T, 0, APPLE, 2, 0},
        {"clock set back, one stored", T, T, 1, APPLE, 2, 1},
        {"a stored count above the capacity", T, T, 7, APPLE, 2, 2},
        {"a negative stored count", T, T, -3, APPLE, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProductionClock::CountAt(c.now, c.origin, c.count, c.base, c.max), c.expected) << c.what;
}

TEST(ProductionClock, CollectingKeepsThePartialProgressUnlessFull) {
    // One unit collected at T + 8 min 20 s: the origin moves to T + 6 min 30 s, 1 min 50 s of progress stays.
    const int64_t at = T + 500'000;
    const int64_t origin = ProductionClock::OriginAfterCollect(at, T, 1, APPLE, 2);
    EXPECT_EQ(origin, T + APPLE);
    EXPECT_EQ(ProductionClock::Elapsed(at, origin, 0, APPLE), 110'000);
    EXPECT_EQ(ProductionClock::UntilNext(at, origin, 0, APPLE, 2), APPLE - 110'000);
    // Full: the origin becomes the collection time.
    EXPECT_EQ(ProductionClock::OriginAfterCollect(at + APPLE, T, 2, APPLE, 2), at + APPLE);
    EXPECT_EQ(ProductionClock::UntilNext(at, T, 2, APPLE, 2), 0);
}

TEST(ProductionClock, AnUpgradeKeepsTheStoredUnits) {
    const int64_t origin = ProductionClock::OriginKeeping(T, 2, APPLE);
    EXPECT_EQ(ProductionClock::CountAt(T, origin, 2, APPLE, 3), 2);
    EXPECT_EQ(ProductionClock::CountAt(T + APPLE, origin, 2, APPLE, 3), 3);
    EXPECT_EQ(ProductionClock::Capacity(1), 2);
}

} // namespace
} // namespace tolvane
