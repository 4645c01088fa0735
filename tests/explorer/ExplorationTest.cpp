/*
 * Checks the rules of an exploration: its one-minute clock, the progress it stores, and the
 * chests, barriers and collectibles met on the way. The clock and the small rules are called with
 * plain numbers, while stored progress is tested on a fixture with a world. Collected resources
 * are kept in a static map of the controller, so tests that use it fill or clear it first. Several
 * tests do the same thing twice to show that it counts once.
 */
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/explorer/Barrier.h"
#include "game/minigames/explorer/Collectible.h"
#include "game/minigames/explorer/ExplorationClock.h"
#include "game/minigames/explorer/TreasureGenerator.h"
#include "game/minigames/explorer/ExplorerEnemiesMemory.h"
#include "game/minigames/explorer/ExplorerGameController.h"
#include "game/minigames/explorer/ExplorerMemory.h"
#include "game/core/TLMemory.h"
#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"

#include <random>
#include <set>

using namespace tolvane;

namespace {

// A start time in milliseconds. The times in the clock tests are offsets from it.
constexpr int64_t T0 = 1700000000000;

// The minute on the wall clock: half gone at 30 s, over just after 60 s, paused spans and battles free.
TEST(ExplorationClockTest, EnergyOverTheMinute) {
    ExplorationClock clock;
    clock.Start(T0);
    const struct {
        int64_t at;
        double energy;
        bool over;
    } cases[] = {{-500, 100, false}, {0, 100, false},         {30000, 50, false},
                 {60000, 0, false},  {60001, -0.00167, true}, {61000, -1.667, true}};
    // Energy falls in a line from 100 to 0 over 60000 ms and then goes below 0: at 61000 it is 100
    // - 101.667 = -1.667. Before the start it stays at 100. Over() needs more than the full
    // minute, so at exactly 60000 the energy is 0 but the clock is not over.
    for (const auto& c : cases) {
        EXPECT_NEAR(clock.Energy(T0 + c.at), c.energy, 1e-3) << c.at;
        EXPECT_EQ(clock.Over(T0 + c.at), c.over) << c.at;
    }
}

TEST(ExplorationClockTest, PausesAndBattlesDoNotCount) {
    ExplorationClock clock;
    clock.Start(T0);
    clock.Pause(T0 + 10000);
    clock.Resume(T0 + 30000); // twenty seconds paused
    // Only the ten seconds before the pause count, which leaves 83.33.
    EXPECT_NEAR(clock.Energy(T0 + 30000), 100.0 - 10000 * 100.0 / 60000, 1e-9);
    // The twenty paused seconds move the end from T0 + 60000 to T0 + 80000.
    EXPECT_FALSE(clock.Over(T0 + 79000));
    EXPECT_TRUE(clock.Over(T0 + 80001));
    // A battle that began 20 s into the minute and lasted five minutes leaves 40 s.
    const int64_t start = ExplorationClock::StartAfterBattle(T0, T0 + 20000, T0 + 320000, false);
    clock.Start(start);
    EXPECT_NEAR(clock.Energy(T0 + 320000), 100.0 - 20000 * 100.0 / 60000, 1e-9);
    // A lost one ends it.
    clock.Start(ExplorationClock::StartAfterBattle(T0, T0 + 20000, T0 + 320000, true));
    EXPECT_TRUE(clock.Over(T0 + 320000));
}

// The HUD's energy figure drops trailing zeros and follows the language's decimal sign and percent spacing;
// the tick after the minute (below 0) shows 0.
TEST(ExplorationClockTest, EnergyTextInEachLanguage) {
    // A no-break space, expected before the percent sign in German and Spanish but not in English
    // or Polish.
    const std::string NB = "\u00a0";
    struct Case {
        double energy;
        const char* locale;
        std::string text;
    };
    const Case cases[] = {
        {99.8333, "en", "99.83%"},   {99.8333, "de", "99,83" + NB + "%"}, {96.5, "es", "96,5" + NB + "%"},
        {66.6667, "pl", "66,67%"},   {100.0, "de", "100" + NB + "%"},     {-0.02, "en", "0%"},
        {0.004, "de", "0" + NB + "%"},
    };
    // The figure is rounded to two places before zeros are dropped, so 0.004 shows as 0 and 100.0
    // as 100.
    for (const Case& c : cases) EXPECT_EQ(ExplorationClock::EnergyText(c.energy, c.locale), c.text) << c.locale;
}

class ExplorerMemoryTest : public test::GameFixture {};

TEST_F(ExplorerMemoryTest, DefaultsAndReset) {
    EXPECT_EQ(ExplorerMemory::GetStartTime(), 0);
    EXPECT_EQ(ExplorerMemory::GetPauseTime(), 0);
    EXPECT_EQ(ExplorerMemory::GetLastPosition(), ExplorerMemory::DRAGON_START_POSITION);
    EXPECT_FLOAT_EQ(ExplorerMemory::GetHealth(), 100.0f);
    EXPECT_EQ(ExplorerMemory::LoadState(), ExplorerState::REGULAR);
    EXPECT_EQ(ExplorerMemory::LoadBattleResult(), BattleResult::WON);

    ExplorerMemory::SaveStartTime(T0);
    ExplorerMemory::SavePauseTime(T0 + 5);
    ExplorerMemory::SaveLastPosition(glm::vec3(1, 2, 3));
    ExplorerMemory::SaveState(ExplorerState::ARENA);
    ExplorerMemory::SaveBattleResult(BattleResult::LOST);
    // Taking 130 from 100 stops at 0 instead of -30, so the 40 added next gives 40 and not 10.
    ExplorerMemory::UpdateHealth(-130.0f);
    EXPECT_FLOAT_EQ(ExplorerMemory::GetHealth(), 0.0f);
    ExplorerMemory::UpdateHealth(40.0f);
    EXPECT_FLOAT_EQ(ExplorerMemory::GetHealth(), 40.0f);
    // Each call adds one second. The statistic counts whole minutes, so 61 calls give 1.
    for (int i = 0; i < 61; ++i) ExplorerMemory::UpdateDurationStat();
    EXPECT_EQ(StatsMemory::GetStat(Stat::EXPLORATOR_DURATION), 1);

    ExplorerMemory::Reset();
    EXPECT_EQ(ExplorerMemory::GetStartTime(), 0);
    EXPECT_EQ(ExplorerMemory::GetLastPosition(), ExplorerMemory::DRAGON_START_POSITION);
    EXPECT_EQ(ExplorerMemory::LoadState(), ExplorerState::REGULAR);
    EXPECT_EQ(ExplorerMemory::LoadBattleResult(), BattleResult::WON);
    EXPECT_FLOAT_EQ(ExplorerMemory::GetHealth(), 100.0f);
    // The total time explored stays until the reset with the statistics.
    EXPECT_EQ(ExplorerMemory::GetDurationInSeconds(), 61);
    ExplorerMemory::ResetWithStats();
    EXPECT_EQ(ExplorerMemory::GetDurationInSeconds(), 0);
}

TEST_F(ExplorerMemoryTest, MonstersAndChests) {
    EXPECT_TRUE(ExplorerEnemiesMemory::IsAlive(0));
    ExplorerEnemiesMemory::Kill(0);
    // Enemy names count from 1 and indexes from 0, so NO_026 is index 25. Chest names are not
    // shifted: chest 3 is TREASURE_003.
    ExplorerEnemiesMemory::Kill("NO_026");
    EXPECT_FALSE(ExplorerEnemiesMemory::IsAlive(0));
    EXPECT_FALSE(ExplorerEnemiesMemory::IsAlive(25));
    EXPECT_TRUE(TLMemory::hasKey("explorer-enemies-mem-is-alive-NO_026"));
    TreasureMemory::Open(3);
    EXPECT_FALSE(TreasureMemory::IsFull(3));
    EXPECT_TRUE(TLMemory::hasKey("explorer-treasure-mem-is-full-TREASURE_003"));
    ExplorerEnemiesMemory::Reset();
    TreasureMemory::Reset();
    EXPECT_TRUE(ExplorerEnemiesMemory::IsAlive(0));
    EXPECT_TRUE(ExplorerEnemiesMemory::IsAlive(25));
    EXPECT_TRUE(TreasureMemory::IsFull(3));
}

// Waking up fresh forgets the last exploration; coming back from a battle keeps it all.
TEST_F(ExplorerMemoryTest, WakeUpResetsOnlyAFreshExploration) {
    for (ExplorerState state : {ExplorerState::REGULAR, ExplorerState::ARENA}) {
        ExplorerEnemiesMemory::Kill(4);
        TreasureMemory::Open(1);
        ExplorerMemory::SaveStartTime(T0);
        // The map is static and the fresh pass empties it, so each pass has to fill it again.
        ExplorerGameController::collectedResources = {{Resource::WOOD, 3}};
        ExplorerMemory::SaveState(state);
        engine::GameObject& o = world.CreateObject("Controller");
        // Adding the component is enough to wake it: no frame runs before the checks below.
        o.AddComponent<ExplorerGameController>();
        const bool fresh = state == ExplorerState::REGULAR;
        EXPECT_EQ(ExplorerEnemiesMemory::IsAlive(4), fresh);
        EXPECT_EQ(TreasureMemory::IsFull(1), fresh);
        EXPECT_EQ(ExplorerMemory::GetStartTime(), fresh ? 0 : T0);
        EXPECT_EQ(ExplorerGameController::collectedResources.empty(), fresh);
        world.Destroy(o);
        // Lets the removal finish before the next pass adds a controller of its own.
        world.Frame(1.0 / 60.0);
    }
}

} // namespace

namespace {

TEST(TreasureTest, QuantitiesFromMinUpToButNotMax) {
    std::mt19937 rng(1);
    const struct {
        // The maximum is left out, so 1 to 3 gives 1 and 2. When the maximum is not above the
        // minimum, the result is the minimum.
        int32_t min, max;
        std::set<int32_t> seen;
    } cases[] = {{1, 3, {1, 2}}, {4, 4, {4}}, {5, 2, {5}}, {0, 1, {0}}};
    for (const auto& c : cases) {
        std::set<int32_t> seen;
        // With at most two possible values, 200 draws are enough to see them all, and the fixed
        // seed makes each run the same.
        for (int i = 0; i < 200; ++i) seen.insert(TreasureGenerator::Draw({Resource::WOOD, c.min, c.max}, rng));
        EXPECT_EQ(seen, c.seen) << c.min << ".." << c.max;
    }
}

TEST(BarrierTest, BattleLevelDecides) {
    const struct {
        // A level equal to the required one is enough to pass.
        int32_t required, dragon;
        bool passes;
    } cases[] = {{2, 1, false}, {2, 2, true}, {2, 7, true}, {4, 3, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Barrier::Passable(c.required, c.dragon), c.passes) << c.required << " " << c.dragon;
}

class ExplorerThingsTest : public test::GameFixture {};

// A chest opens once, and only with its guards down; a collectible pays once.
TEST_F(ExplorerThingsTest, ChestAndCollectibleOnce) {
    // The totals are static and could still hold what an earlier test collected.
    ExplorerGameController::collectedResources.clear();
    engine::GameObject& chest = world.CreateObject("Chest");
    auto& treasure = chest.AddComponent<TreasureGenerator>();
    treasure.treasureId = 2;
    treasure.enemyIds = {3};
    // Equal bounds make the drawn quantity certain: 4.
    treasure.reward = {{Resource::WOOD, 4, 4}};
    world.Frame(1.0 / 60.0);
    EXPECT_FALSE(treasure.GuardsAreDestroyed());
    ExplorerEnemiesMemory::Kill(3);
    EXPECT_TRUE(treasure.GuardsAreDestroyed());
    treasure.OpenChest();
    // The second call must change nothing: the statistic stays at 1 and the reward is paid once.
    treasure.OpenChest();
    EXPECT_EQ(StatsMemory::GetStat(Stat::EXPLORATOR_CHESTS), 1);
    EXPECT_FALSE(TreasureMemory::IsFull(2));
    // The chest counts as emptied at once, but the reward is checked only after 150 frames, two
    // and a half seconds, which leaves time for the opening.
    for (int i = 0; i < 150; ++i) world.Frame(1.0 / 60.0);
    EXPECT_EQ(ExplorerGameController::collectedResources[Resource::WOOD], 4);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::WOOD), 4);

    engine::GameObject& log = world.CreateObject("Log");
    auto& wood = log.AddComponent<Collectible>();
    wood.quantity = 2;
    world.Frame(1.0 / 60.0);
    wood.Collect();
    wood.Collect();
    // The 4 from the chest plus 2 from the log. A second payment would make it 8.
    EXPECT_EQ(ExplorerGameController::collectedResources[Resource::WOOD], 6);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::WOOD), 6);
}

} // namespace
