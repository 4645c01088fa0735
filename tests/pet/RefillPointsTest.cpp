/*
 * Checks a pool of action points that is spent by use and refilled by elapsed time. Tests write
 * points and a start time straight into the store, call Refresh to load them into the pool, then
 * act and compare both the pool's field and the stored pair. Time moves only as the fixture's
 * clock is told, so intervals are exact.
 */
#include "game/core/TLMemory.h"
#include "game/pet/RefillPoints.h"
#include "support/StoreFixture.h"

using namespace tolvane;

namespace {
constexpr int64_t kMinute = 60'000;

class RefillPointsTest : public StoreFixture {
protected:
    RefillPoints pool;
    void SetUp() override {
        StoreFixture::SetUp();
        // The identifier is part of both store keys, so it has to be set before Refresh reads
        // them.
        pool.componentId = "stamina";
        pool.Refresh();
    }
    // What a fresh component would read back (the values survive a restart).
    std::pair<int32_t, int64_t> Stored() const {
        // The keys are spelled out, so a change of key format fails here. A missing key reads as
        // -99, which can't be mistaken for a real 0.
        return {TLMemory::getInt("refill-XXX-action-points-XXXstamina", -99),
                TLMemory::getLong("refill-XXX-refill-time-XXXstamina", -99)};
    }
};
} // namespace

TEST_F(RefillPointsTest, NewPoolIsFullAndUsingStartsTheIntervalAndFlushes) {
    EXPECT_EQ(pool.actionPoints, 5);
    const int flushes = store.FlushCount();
    ASSERT_TRUE(pool.UseAction());
    EXPECT_EQ(Stored(), std::make_pair(4, clock.NowMs()));
    EXPECT_GT(store.FlushCount(), flushes);

    // Using again from a pool that is not full keeps the interval running.
    clock.Advance(10 * kMinute);
    ASSERT_TRUE(pool.UseAction());
    EXPECT_EQ(Stored(), std::make_pair(3, clock.NowMs() - 10 * kMinute));
}

TEST_F(RefillPointsTest, EmptyPoolRefusesAndChangesNothing) {
    TLMemory::setInt(pool.PointsKey(), 0);
    // A stamp unlike the clock's time, so a refused use that restarted the interval would show.
    TLMemory::setLong(pool.TimeKey(), 1234);
    pool.Refresh();
    EXPECT_FALSE(pool.UseAction());
    EXPECT_EQ(Stored(), std::make_pair(0, int64_t(1234)));
}

TEST_F(RefillPointsTest, ValidationAddsWholeIntervalsAndDropsTheRest) {
    struct Case {
        int32_t points;
        int64_t elapsed;
        int32_t expected;
        bool restarted;
    };
    // The rows fit a 30-minute interval and a maximum of 5: 75 minutes hold two whole intervals,
    // so 2 points become 4, while 600 minutes hold twenty and 4 points stop at 5.
    const Case cases[] = {
        {2, 75 * kMinute, 4, true}, // 15 minutes beyond the second interval are dropped
        {4, 600 * kMinute, 5, true}, // capped at the maximum
        {3, 29 * kMinute, 3, false}, // not a whole interval yet
        {6, 900 * kMinute, 6, false}, // above the maximum: untouched
        {0, int64_t(3) << 40, 5, true}, // spans beyond 32 bits of milliseconds
    };
    for (const Case& c : cases) {
        const int64_t start = clock.NowMs() - c.elapsed;
        TLMemory::setInt(pool.PointsKey(), c.points);
        TLMemory::setLong(pool.TimeKey(), start);
        pool.Refresh();
        pool.ValidateStats();
        EXPECT_EQ(pool.actionPoints, c.expected) << c.elapsed;
        EXPECT_EQ(Stored().first, c.expected) << c.elapsed;
        // Without a refill the start time must stay: after 29 minutes one more minute is enough
        // for a point, which a restart would lose.
        EXPECT_EQ(Stored().second, c.restarted ? clock.NowMs() : start) << c.elapsed;
    }
}

TEST_F(RefillPointsTest, AddingMayExceedTheMaximumAndValidationKeepsIt) {
    pool.AddAction(1);
    EXPECT_EQ(pool.actionPoints, 6);
    pool.ValidateStats();
    EXPECT_EQ(Stored().first, 6);
}

TEST_F(RefillPointsTest, NoPositiveIntervalRefillsNothing) {
    // Dividing the elapsed time by 0 is undefined and by -5 would give negative points, so such
    // intervals must leave points and time alone.
    for (int64_t interval : {int64_t(0), int64_t(-5)}) {
        pool.refillDelayTime = interval;
        TLMemory::setInt(pool.PointsKey(), 1);
        TLMemory::setLong(pool.TimeKey(), 0);
        pool.Refresh();
        pool.ValidateStats();
        EXPECT_EQ(Stored(), std::make_pair(1, int64_t(0))) << interval;
    }
}

TEST_F(RefillPointsTest, PoolsWithDifferentIdsAreIndependent) {
    RefillPoints other;
    other.componentId = "other";
    other.Refresh();
    ASSERT_TRUE(pool.UseAction());
    // Reloading from the store matters here: with a shared key this would read the 4 that the
    // other pool just wrote.
    other.Refresh();
    EXPECT_EQ(other.actionPoints, 5);
}
