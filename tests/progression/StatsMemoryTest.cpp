/*
 * Follows a statistic from its write to everything it sets off: the stored counter, the calls to
 * the game services, the backlog kept while those are unavailable, and the achievements with their
 * rewards. The fake services and the scene record what reaches them, so tests clear those records
 * or install the scene just before the write of interest. The last part drives the same chain
 * through EvolutionCounters, which counts each dragon stage once.
 */
#include "game/progression/StatsMemory.h"

#include "game/economy/ResourcesMemory.h"
#include "game/progression/Achievements.h"
#include "game/progression/AchievementsMemory.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

using Stats = test::GameFixture;

TEST_F(Stats, FreshStoreReadsZeroAndKeysUseMemberNames) {
    for (Stat s : AllStats()) {
        EXPECT_EQ(StatsMemory::GetStat(s), 0) << StatName(s);
        EXPECT_EQ(StatsMemory::GetDesynchStat(s), 0) << StatName(s);
    }
    StatsMemory::IncrementStat(Stat::ACHIEVMENENTS_OPENER, 1);
    // The keys are spelled out in full because they name saved data: renaming the enum member, odd
    // spelling included, would orphan counters already stored.
    EXPECT_EQ(store.GetInt("tl2XXstats-mem-132799-XX-ACHIEVMENENTS_OPENER"), 1);
    // With services unsupported the same increment also goes into the backlog, which has its own
    // key.
    services.supported = false;
    StatsMemory::IncrementStat(Stat::ACHIEVMENENTS_OPENER, 1);
    EXPECT_EQ(store.GetInt("tl2XXstats-deschXXmem-132799-XX-ACHIEVMENENTS_OPENER"), 1);
}

TEST_F(Stats, UnavailableServicesGatherABacklog) {
    services.supported = false;
    StatsMemory::IncrementStat(Stat::POOPS_CLEANER, 1);
    EXPECT_EQ(StatsMemory::GetStat(Stat::POOPS_CLEANER), 1);
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::POOPS_CLEANER), 1);
    EXPECT_TRUE(services.calls.empty());

    services.supported = true;
    // Once services are back, only the new increment of 1 is sent. The earlier one stays in the
    // backlog, so the counter reads 2, the backlog 1 and the services have seen a single call.
    StatsMemory::IncrementStat(Stat::POOPS_CLEANER, 1);
    EXPECT_EQ(StatsMemory::GetStat(Stat::POOPS_CLEANER), 2);
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::POOPS_CLEANER), 1);
    EXPECT_EQ(services.Calls("increment"),
              (std::vector<test::FakeGameServices::Call>{{"increment", "POOPS_CLEANER", 1}}));

    // Sets never gather a backlog.
    services.supported = false;
    StatsMemory::SetStat(Stat::ARENA_BATTLES_WON, 3);
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::ARENA_BATTLES_WON), 0);
}

TEST_F(Stats, WritesWaitForTheNextFlush) {
    const int before = store.FlushCount();
    StatsMemory::IncrementStat(Stat::SETTINGS_OPENER, 1);
    StatsMemory::SetStat(Stat::RUNNER_SCORE, 10);
    StatsMemory::IncrementDesynchStat(Stat::RUNNER_SCORE, 1);
    StatsMemory::Reset(Stat::RUNNER_SCORE);
    // None of these four writes flushes the store by itself; a caller that needs them on disk must
    // see to a flush.
    EXPECT_EQ(store.FlushCount(), before);
}

TEST_F(Stats, TwentyFifthBattleWonPaysAndReportsProgress) {
    StatsMemory::SetStat(Stat::ARENA_BATTLES_WON, 24);
    // Reaching 24 may itself have sent progress, so those calls are dropped to leave just the ones
    // for the 25th win.
    services.calls.clear();
    scene.Install(world);
    StatsMemory::SetStat(Stat::ARENA_BATTLES_WON, 25);

    EXPECT_TRUE(AchievementsMemory::IsAchieved(AchievementId::ARENA_BATTLES_WON_LVL1));
    EXPECT_FALSE(AchievementsMemory::IsAchieved(AchievementId::ARENA_BATTLES_WON_LVL2));
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 750);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::MEAT_WITH_BONE), 5);
    EXPECT_TRUE(scene.resourcePopups.empty()); // achievement rewards show no grant pop-up
    using Call = test::FakeGameServices::Call;
    // The services get the difference 25 - 24 = 1, not the new total. All three levels of the
    // achievement advance by it, and the unlock of the first is sent right after its own
    // increment, before the other levels are handled.
    EXPECT_EQ(services.calls, (std::vector<Call>{
                                  {"increment", "ARENA_BATTLES_WON_LVL1", 1},
                                  {"unlock", "ARENA_BATTLES_WON_LVL1", 100},
                                  {"increment", "ARENA_BATTLES_WON_LVL2", 1},
                                  {"increment", "ARENA_BATTLES_WON_LVL3", 1},
                              }));
    EXPECT_EQ(scene.achievementBatches,
              (std::vector<std::vector<AchievementId>>{{AchievementId::ARENA_BATTLES_WON_LVL1}}));
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::ARENA_BATTLES_WON), 0);

    // Paid once: the 26th win pays nothing more.
    StatsMemory::SetStat(Stat::ARENA_BATTLES_WON, 26);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 750);
}

TEST_F(Stats, ReducedStatsSendStepsInTens) {
    StatsMemory::IncrementStat(Stat::RUNNER_COLLECTED_COINS, 23);
    const auto calls = services.Calls("increment");
    ASSERT_EQ(calls.size(), 3u);
    // Tens are rounded up: 23 coins are 2.3 steps and go out as 3, to each of the three collector
    // achievements.
    for (const auto& c : calls) EXPECT_EQ(c.value, 3) << c.id;
    EXPECT_EQ(calls[0].id, "RUNNER_COINS_COLLECTOR_LVL1");
}

TEST_F(Stats, LessThanOneStepIsNotSent) {
    StatsMemory::SetStat(Stat::RUNNER_SCORE, 100);
    // The first write of 100 is only preparation, so whatever it sent is discarded.
    services.calls.clear();
    StatsMemory::SetStat(Stat::RUNNER_SCORE, 100); // unchanged
    // Going from 100 to 40 is a difference of -60; progress is never sent backwards.
    StatsMemory::SetStat(Stat::RUNNER_SCORE, 40); // lowered
    StatsMemory::IncrementStat(Stat::RUNNER_EXPENSES, 0);
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(Stats, JumpPastTwoThresholdsUnlocksBothInTableOrder) {
    scene.Install(world);
    StatsMemory::SetStat(Stat::TRAINER_LEVEL, 20);
    EXPECT_TRUE(AchievementsMemory::IsAchieved(AchievementId::TRAINER_LVL1));
    EXPECT_TRUE(AchievementsMemory::IsAchieved(AchievementId::TRAINER_LVL2));
    EXPECT_FALSE(AchievementsMemory::IsAchieved(AchievementId::TRAINER_LVL3));
    // Both unlocks arrive as one batch, lower level first, so the scene is told once rather than
    // per achievement.
    EXPECT_EQ(scene.achievementBatches,
              (std::vector<std::vector<AchievementId>>{{AchievementId::TRAINER_LVL1, AchievementId::TRAINER_LVL2}}));
    // The rewards of both levels add up: 500 + 850 = 1350 coins.
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 500 + 850);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::DIAMONDS), 7);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::FISH), 10);
}

TEST_F(Stats, ResetClearsCountersAndBacklogs) {
    // Unsupported services make every increment leave a backlog as well, so the reset has both
    // kinds of key to clear.
    services.supported = false;
    for (Stat s : AllStats()) StatsMemory::IncrementStat(s, 1);
    StatsMemory::Reset();
    for (Stat s : AllStats()) {
        // The keys themselves must be gone; reading the values would not tell, since a missing
        // counter reads 0 just like a cleared one.
        EXPECT_FALSE(store.HasKey(StatsMemory::StatKey(s)));
        EXPECT_FALSE(store.HasKey(StatsMemory::DesynchKey(s)));
    }
}

} // namespace
} // namespace tolvane

#include "game/progression/EvolutionCounters.h"

namespace tolvane {
namespace {

TEST_F(Stats, EachStageIsCountedTheFirstTimeOnly) {
    EvolutionCounters::CountStage(DragonStadium::ADULT); // loaded as an adult on a fresh store
    EXPECT_EQ(StatsMemory::GetStat(Stat::EVOLUTION_FIRST_ADULT), 1);
    // Counting an adult does not fill in the stages before it.
    EXPECT_EQ(StatsMemory::GetStat(Stat::EVOLUTION_FIRST_BABY), 0);
    EXPECT_EQ(StatsMemory::GetStat(Stat::EVOLUTION_FIRST_TEENAGER), 0);
    EXPECT_TRUE(AchievementsMemory::IsAchieved(AchievementId::EVOLUTION_FIRST_ADULT));
    // A repeated stage, the adult with an egg and the newborn all leave the adult counter at 1,
    // and the diamonds stay at 6 because no reward is paid again.
    EvolutionCounters::CountStage(DragonStadium::ADULT);
    EvolutionCounters::CountStage(DragonStadium::ADULT_WITH_EGG);
    EvolutionCounters::CountStage(DragonStadium::NEWBORN);
    EXPECT_EQ(StatsMemory::GetStat(Stat::EVOLUTION_FIRST_ADULT), 1);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::DIAMONDS), 6);
    // A younger stage still counts after an older one, as each has its own counter.
    EvolutionCounters::CountStage(DragonStadium::BABY);
    EXPECT_EQ(StatsMemory::GetStat(Stat::EVOLUTION_FIRST_BABY), 1);
}

} // namespace
} // namespace tolvane
