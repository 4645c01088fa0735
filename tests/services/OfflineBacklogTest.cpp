/*
 * Follows counters from a run without services into later runs with them, checking that the
 * backlog is sent once and then cleared. Each GameRun opens the store and services from the same
 * path and makes them the current ones for the static StatsMemory, AchievementsUnlocker and
 * PlayGamesScript calls. Only one run may be alive at a time, hence the scopes in the test.
 */
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreOpener.h"
#include "game/progression/AchievementsUnlocker.h"
#include "game/progression/StatsMemory.h"
#include "game/services/GameServicesSetup.h"
#include "game/services/PlayGamesScript.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// One run of the game: its store and its services, opened from files and closed at the end.
struct GameRun {
    GameRun(const std::filesystem::path& storePath, bool servicesOn)
        : store(engine::StoreOpener::Open(storePath)), services(GameServicesSetup::Create(storePath, servicesOn)) {
        // The store becomes current before any script call. Forgetting the pending synchronisation
        // imitates a new process, and the final pump settles the sign-in before the constructor
        // returns.
        engine::SetPrefs(store.get());
        PlayGamesScript::SetClient(services.get());
        AchievementsUnlocker::ForgetPendingSynchronisation();
        PlayGamesScript::Init();
        PlayGamesScript::SignIn();
        PlayGamesScript::Pump();
    }
    // Completions still waiting run while store and client are both set. The global pointers are
    // cleared before the members they point to are destroyed.
    ~GameRun() {
        PlayGamesScript::Pump();
        engine::Prefs().Flush();
        PlayGamesScript::SetClient(nullptr);
        engine::SetPrefs(nullptr);
    }
    std::unique_ptr<engine::SqliteStore> store;
    std::unique_ptr<LocalGameServices> services;
};

TEST(OfflineBacklog, CountersGatheredOfflineReachTheServicesExactlyOnce) {
    test::TempFolder dir;
    const auto storePath = dir.path() / "store.db";
    {
        GameRun offline(storePath, false);
        for (int i = 0; i < 4; ++i) StatsMemory::IncrementStat(Stat::POOPS_CLEANER, 1);
        // At ten per step, 23 spent arrives as 3 steps, so a started ten counts as a whole one.
        StatsMemory::IncrementStat(Stat::RUNNER_EXPENSES, 23);
        AchievementsUnlocker::SynchronizeGooglePlayAchievements(); // nothing to talk to
    }
    {
        GameRun online(storePath, true);
        EXPECT_TRUE(PlayGamesScript::IsUserAuthenticated());
        EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::POOPS_CLEANER), 4);
        AchievementsUnlocker::SynchronizeGooglePlayAchievements();
        // Sending the backlog again before the pump would give 8 cleaner steps instead of 4.
        AchievementsUnlocker::SynchronizeGooglePlayAchievements(); // a second tap while the first is on its way
        PlayGamesScript::Pump();
        EXPECT_EQ(online.services->Achievement("POOPS_CLEANER").steps, 4);
        EXPECT_EQ(online.services->Achievement("RUNNER_SPENDER_LVL1").steps, 3);
        EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::POOPS_CLEANER), 0);
        AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    }
    GameRun later(storePath, true);
    EXPECT_EQ(later.services->Achievement("POOPS_CLEANER").steps, 4);
    EXPECT_EQ(later.services->Achievement("RUNNER_SPENDER_LVL3").steps, 3);
    EXPECT_EQ(StatsMemory::GetStat(Stat::POOPS_CLEANER), 4);
    EXPECT_EQ(StatsMemory::GetDesynchStat(Stat::RUNNER_EXPENSES), 0);
}

} // namespace
} // namespace tolvane
