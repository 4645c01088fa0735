/*
 * Checks how a finished run is turned into results and how those are saved. RunOutcome::Of works
 * out the figures from score, level, haul and previous best, and Record then writes them to the
 * statistics and the dragon's happiness. The previous best is passed in, so it has to be read
 * before Record changes it. The last test covers the stored start type.
 */
#include "game/core/TLMemory.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/runner/RunOutcome.h"
#include "game/minigames/runner/RunnerMemory.h"
#include "game/pet/DragonMemory.h"
#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

using RunnerOutcomeTest = test::GameFixture;

// The end-of-run arithmetic: bonus per level, distance without it, happiness 1 to 16.
TEST_F(RunnerOutcomeTest, Arithmetic) {
    struct Case {
        float score;
        int level;
        int32_t finalScore, distance;
        float happiness;
    };
    // Each level adds a tenth to the score and the result is cut to a whole number: 800.9 * 2.8 =
    // 2242.52 gives 2242. Happiness is 1 plus 0.004 per unit of distance: 800 gives 4.2, 3750 just
    // reaches 16 and 9999 is capped there.
    const Case cases[] = {
        {1000.0f, 20, 3000, 1000, 5.0f}, {2.4f, 3, 3, 2, 1.008f},           {0.0f, 3, 0, 0, 1.0f},
        {800.9f, 18, 2242, 800, 4.2f},   {9999.0f, 25, 34996, 9999, 16.0f}, {3750.0f, 25, 13125, 3750, 16.0f},
    };
    for (const Case& c : cases) {
        const RunOutcome o = RunOutcome::Of(c.score, c.level, 0, {}, 0);
        EXPECT_EQ(o.finalScore, c.finalScore) << c.score;
        EXPECT_EQ(o.distance, c.distance) << c.score;
        EXPECT_NEAR(o.happiness, c.happiness, 1e-4f) << c.score;
    }
}

// Recording a run: the best only rises, counters add up, runner coins are no "items".
TEST_F(RunnerOutcomeTest, RecordsStatisticsAndHappiness) {
    DragonMemory::SetHappiness(50.0f);
    const std::map<Resource, int32_t> haul = {{Resource::RUNNER_COIN, 12}, {Resource::APPLE, 2}, {Resource::WOOD, 1}};
    RunOutcome first = RunOutcome::Of(500.0f, 10, 12, haul, StatsMemory::GetStat(Stat::RUNNER_SCORE));
    EXPECT_EQ(first.collectedResources, 3);
    first.Record();
    EXPECT_EQ(StatsMemory::GetStat(Stat::RUNNER_SCORE), 1000);
    // A distance of 500 is worth 1 + 2 = 3 happiness on top of 50.
    EXPECT_NEAR(DragonMemory::getHappiness(), 53.0f, 1e-4f);

    // 100 * 1.5 = 150 stays below the best of 1000, yet the run still adds 100 to the distance and
    // 1 to the run count.
    RunOutcome worse = RunOutcome::Of(100.0f, 5, 0, {}, StatsMemory::GetStat(Stat::RUNNER_SCORE));
    EXPECT_FALSE(worse.newBest);
    worse.Record();
    EXPECT_EQ(StatsMemory::GetStat(Stat::RUNNER_SCORE), 1000);
    EXPECT_EQ(StatsMemory::GetStat(Stat::RUNNER_DISTANCE), 600);
    EXPECT_EQ(StatsMemory::GetStat(Stat::RUNNER_COLLECTED_COINS), 12);
    EXPECT_EQ(StatsMemory::GetStat(Stat::RUNNER_COLLECTED_RESOURCES), 3);
    EXPECT_EQ(StatsMemory::GetStat(Stat::RUNNER_OVERALL_RUNS), 2);
}

// The start type is stored by name under its key; anything else reads as RESET.
TEST_F(RunnerOutcomeTest, StartType) {
    EXPECT_EQ(RunnerMemory::GetStartType(), RunnerStartType::RESET);
    RunnerMemory::SetStartType(RunnerStartType::FIRST_RUN);
    EXPECT_EQ(TLMemory::getString("runnerXXmem-start-type"), "FIRST_RUN");
    EXPECT_EQ(RunnerMemory::GetStartType(), RunnerStartType::FIRST_RUN);
    RunnerMemory::SetStartType(RunnerStartType::RESET);
    // The raw string is checked too, because the getter would read RESET from a missing key as
    // well.
    EXPECT_EQ(TLMemory::getString("runnerXXmem-start-type"), "RESET");
    TLMemory::setString("runnerXXmem-start-type", "1");
    EXPECT_EQ(RunnerMemory::GetStartType(), RunnerStartType::RESET);
}

} // namespace
} // namespace tolvane
