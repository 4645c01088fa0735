/*
 * Checks how progress gathered while the game services were away is sent later without loss or
 * repetition. Each stat keeps a backlog; synchronising sends it to the stat's achievements of
 * several steps, and the fake service holds its answers until Pump. The backlog shrinks only once
 * every send of that stat is confirmed, so the tests gather, synchronise, pump and often
 * synchronise again to see what is resent.
 */
#include "game/progression/AchievementsMemory.h"
#include "game/progression/AchievementsUnlocker.h"
#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

using Call = test::FakeGameServices::Call;
using BacklogSync = test::GameFixture;

// Droppings cleaned while the services were missing, then the services come back.
void GatherOffline(test::FakeGameServices& services, int count) {
    // Support is off only while counting. The call log is then emptied, so a test sees just what
    // synchronising sends.
    services.supported = false;
    for (int i = 0; i < count; ++i) StatsMemory::IncrementStat(Stat::POOPS_CLEANER, 1);
    services.supported = true;
    services.calls.clear();
}

TEST_F(BacklogSync, BacklogReachesTheServiceExactlyOnce) {
    GatherOffline(services, 3);
    StatsMemory::IncrementDesynchStat(Stat::RUNNER_EXPENSES, 23);
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    // Sends follow the table's row order: the droppings row comes before the runner rows.
    const auto increments = services.Calls("increment");
    // One send for the droppings row and one for each of three spender rows. The 23 expenses go
    // out as 3, since that stat is sent in tenths rounded up.
    ASSERT_EQ(increments.size(), 4u);
    EXPECT_EQ(increments[0], (Call{"increment", "POOPS_CLEANER", 3}));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(increments[size_t(i)], (Call{"increment", "RUNNER_SPENDER_LVL" + std::to_string(i), 3}));

    // A second tap before the answers arrive sends nothing again.
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    EXPECT_EQ(services.Calls("increment").size(), 4u);
    // Sending alone takes nothing off the backlog; only the answers do.
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::POOPS_CLEANER), 3);

    services.Pump();
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::POOPS_CLEANER), 0);
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::RUNNER_EXPENSES), 0);
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    services.Pump();
    EXPECT_EQ(services.Calls("increment").size(), 4u);
}

TEST_F(BacklogSync, FailedSendKeepsTheBacklog) {
    GatherOffline(services, 2);
    // The service will answer, but with a refusal, so the backlog of 2 must survive the pump.
    services.outcome = false;
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    services.Pump();
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::POOPS_CLEANER), 2);

    services.outcome = true;
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    services.Pump();
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::POOPS_CLEANER), 0);
    // Two sends in all: the refused one and its repeat.
    EXPECT_EQ(services.Calls("increment").size(), 2u);
}

TEST_F(BacklogSync, OneFailureAmongAStatsSendsKeepsItsBacklog) {
    services.supported = false;
    StatsMemory::IncrementStat(Stat::FOODS_PREPARED, 4);
    services.supported = true;
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    // This stat feeds three achievements of several steps, so a single backlog of 4 makes three
    // sends, each with its own answer.
    ASSERT_EQ(services.Waiting(), 3u);
    const auto first = services.Calls("increment");
    ASSERT_EQ(first.size(), 3u);
    // Answers are used up in the order of the sends, so the second achievement is the one refused.
    services.nextOutcomes = {true, false, true};
    services.Pump();
    // The backlog belongs to the stat, not to one achievement, so it stays whole until the refused
    // send succeeds too.
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::FOODS_PREPARED), 4);
    // Only the achievement that refused is sent the backlog again: the others keep 4, not 8.
    services.calls.clear();
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    EXPECT_EQ(services.Calls("increment"), (std::vector<Call>{first[1]}));
    services.Pump();
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::FOODS_PREPARED), 0);
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    services.Pump();
    // The log was emptied before the repeat, so the one call is that repeat and the last
    // synchronising added none.
    EXPECT_EQ(services.Calls("increment").size(), 1u);
}

TEST_F(BacklogSync, WhatWasConfirmedOutlivesARestart) {
    services.supported = false;
    StatsMemory::IncrementStat(Stat::FOODS_PREPARED, 4);
    services.supported = true;
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    const auto first = services.Calls("increment");
    ASSERT_EQ(first.size(), 3u);
    services.nextOutcomes = {true, false, true};
    services.Pump();
    // The app closes and opens again: only the store is left.
    AchievementsUnlocker::ForgetPendingSynchronisation();
    services.calls.clear();
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    // The two confirmations were read back from the store. Had they lived only in memory, all
    // three achievements would get the 4 again.
    EXPECT_EQ(services.Calls("increment"), (std::vector<Call>{first[1]}));
    services.Pump();
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::FOODS_PREPARED), 0);
    // Settled: no confirmation is left behind in the store.
    for (const auto& [key, value] : store.Entries())
        EXPECT_NE(key.rfind(AchievementsUnlocker::BACKLOG_CONFIRMED_KEY, 0), 0u) << key;
}

TEST_F(BacklogSync, IncrementsGatheredWhileSendingStayForNextTime) {
    GatherOffline(services, 2);
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    // The backlog is now 7 with 2 on their way. The confirmation takes off only the 2 that were
    // sent and leaves 5; clearing it to zero would lose the new ones.
    StatsMemory::IncrementDesynchStat(Stat::POOPS_CLEANER, 5);
    services.Pump();
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::POOPS_CLEANER), 5);
}

TEST_F(BacklogSync, UnavailableServicesSendNothingAndKeepEverything) {
    GatherOffline(services, 2);
    // The services are gone again before synchronising, so no send starts and no answer can reduce
    // the backlog.
    services.supported = false;
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    services.Pump();
    EXPECT_TRUE(services.calls.empty());
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::POOPS_CLEANER), 2);
}

TEST_F(BacklogSync, LocallyAchievedEntriesAreUnlockedAgain) {
    services.supported = false;
    // Both goals are reached while the services are away, so the achievements are marked locally
    // and the service has yet to hear of them.
    StatsMemory::IncrementStat(Stat::EVOLUTION_FIRST_BABY, 1);
    StatsMemory::SetStat(Stat::ARENA_BATTLES_LOST, 10);
    services.supported = true;
    services.calls.clear();
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    EXPECT_EQ(services.Calls("unlock"), (std::vector<Call>{
                                            {"unlock", "EVOLUTION_FIRST_BABY", 100},
                                            {"unlock", "ARENA_BATTLES_LOST_LVL1", 100},
                                        }));
    // Threshold-1 rows never send their counter as steps.
    EXPECT_TRUE(services.Calls("increment").empty());
}

} // namespace
} // namespace tolvane
