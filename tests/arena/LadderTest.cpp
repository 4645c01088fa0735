/*
 * Checks how the arena's monsters are derived and how much damage a blow does. A monster follows
 * from its number on the ladder and the dragon's level, both read from the fixture's store, while
 * the current mode decides whether the ladder or an exploration supplies it. The tests therefore
 * set memory first and then ask for the enemy. The damage tests are pure arithmetic and need no
 * store.
 */
#include "game/care/BattleDragon.h"
#include "game/minigames/arena/ArenaMemory.h"
#include "game/minigames/arena/DamageCalculator.h"
#include "game/minigames/arena/EnemiesGenerator.h"
#include "game/minigames/arena/Stages.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

using Ladder = test::GameFixture;

TEST_F(Ladder, MonstersGrowWithNumberAndDragonLevel) {
    struct Case {
        int nr, level;
        Enemies kind;
        int atk, def, health, coins, exp;
    };
    // Experience follows 100 + 2 per number and coins 50 + 1.5 per number with halves rounded up:
    // number 9 gives 118 and 63.5, so 64. The dragon's level raises attack, defence and health but
    // not the reward, as the two rows for number 20 show.
    const Case cases[] = {
        {0, 1, Enemies::SKELETON, 10, 5, 45, 50, 100},     {4, 1, Enemies::SKELETON, 13, 6, 48, 56, 108},
        {10, 1, Enemies::BAT_RED, 22, 8, 50, 65, 120},     {20, 1, Enemies::SKELETON, 81, 26, 60, 80, 140},
        {50, 1, Enemies::BAT_RED, 197, 51, 70, 125, 200},  {98, 1, Enemies::BAT_RED, 496, 126, 94, 197, 296},
        {20, 10, Enemies::SKELETON, 172, 44, 87, 80, 140}, {9, 1, Enemies::GHOST_VIOLET, 16, 10, 49, 64, 118},
    };
    for (const Case& c : cases) {
        const Enemy e = Stages::CreateLadderEnemy(c.nr, c.level);
        EXPECT_EQ(e.enemyType, c.kind) << c.nr;
        EXPECT_EQ(e.atk, c.atk) << c.nr << " at " << c.level;
        EXPECT_EQ(e.def, c.def) << c.nr << " at " << c.level;
        EXPECT_EQ(e.health, c.health) << c.nr << " at " << c.level;
        EXPECT_EQ(e.reward, TlReward(c.exp, c.coins, 0, 0)) << c.nr;
    }
    const ArenaStage stage = Stages::GetArenaStage(ArenaMemory::GetStage());
    // Stops the test here if the list is short, since the last monster is read by index below.
    // Numbers start at 0, so 99 monsters end at 98.
    ASSERT_EQ(stage.enemies.size(), 99u);
    EXPECT_EQ(stage.number, 1);
    EXPECT_EQ(stage.enemies[98].enemyNr, 98);

    // The ladder follows the stored level, also for monsters already fought.
    BattleDragon::SetLevel(10);
    EXPECT_EQ(Stages::GetArenaStage(1).enemies[20].atk, 172);
}

TEST_F(Ladder, CurrentEnemyByModeWithTheExplorationsHalving) {
    ArenaMemory::SetCurrentMode(ArenaMode::ARENA);
    ArenaMemory::SetCurrentEnemy(10);
    Enemy e = EnemiesGenerator::GetCurrentEnemy();
    EXPECT_EQ(e.reward, TlReward(120, 65, 0, 0));
    EXPECT_EQ(e.element, Elements::FIRE);

    // This call also switches the mode. Kind and element now come from the given monster, but the
    // strength is still that of number 10. The reward is halved and rounded down: 120 becomes 60,
    // 65 becomes 32.
    ArenaMemory::SetExplorerBattleConfig("monster-7", Enemies::GHOST_WHITE, 10);
    e = EnemiesGenerator::GetCurrentEnemy();
    EXPECT_EQ(e.enemyType, Enemies::GHOST_WHITE);
    EXPECT_EQ(e.element, Elements::ICE);
    EXPECT_EQ(e.reward, TlReward(60, 32, 0, 0));
    EXPECT_EQ(e.atk, 22);
    EXPECT_EQ(e.health, 50);
    EXPECT_EQ(ArenaMemory::GetCurrentEnemyId(), "monster-7");

    // Both the mode and the monster number go back, so the ladder does not inherit the
    // exploration's number 10.
    ArenaMemory::ResetExplorerSettings();
    EXPECT_EQ(ArenaMemory::GetCurrentMode(), ArenaMode::ARENA);
    EXPECT_EQ(ArenaMemory::GetCurrentEnemy(), 0);
}

TEST_F(Ladder, MonsterNumbersStayOnTheLadder) {
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {98, 98}, {99, 98}, {100000, 98}};
    for (auto [stored, read] : cases) {
        // Written straight into the store, past the setter, to show that the limits of 0 and 98
        // are applied when the number is read.
        store.SetInt(ArenaMemory::ARENA_CURRENT_BATTELING_ENEMY_NR, stored);
        EXPECT_EQ(ArenaMemory::GetCurrentEnemy(), read) << stored;
        EXPECT_EQ(EnemiesGenerator::GetCurrentEnemy().enemyNr, read) << stored;
    }
    ArenaMemory::SetCurrentEnemy(97);
    EXPECT_TRUE(EnemiesGenerator::HasNextEnemy());
    EnemiesGenerator::SetNextEnemy();
    EXPECT_EQ(ArenaMemory::GetCurrentEnemy(), 98);
    EXPECT_FALSE(EnemiesGenerator::HasNextEnemy());
}

TEST(Damage, WorkedExamplesInSinglePrecision) {
    ElementTally gems;
    gems[Elements::FIRE] = 3;
    gems[Elements::AIR] = 3;
    // A lead of 2 in attack multiplies by 1.1. The same six gems are worth 13.5 here but only 6
    // when no element plays a part.
    EXPECT_FLOAT_EQ(DamageCalculator::getDamage(5, 3, Elements::FIRE, Elements::POISON, &gems), 1.1f * 13.5f);
    // Needs a tolerance because a single-precision product need not equal the decimal 14.85 to the
    // last bit.
    EXPECT_NEAR(DamageCalculator::getDamage(5, 3, Elements::FIRE, Elements::POISON, &gems), 14.85f, 1e-5f);
    // Attack below defence still multiplies by 1.05; no element bonus against NONE.
    ElementTally three;
    three[Elements::WATER] = 3;
    EXPECT_FLOAT_EQ(DamageCalculator::getDamage(2, 9, Elements::NONE, Elements::NONE, &three), 1.05f * 3.0f);
    EXPECT_FLOAT_EQ(DamageCalculator::getDamage(5, 5, Elements::NONE, Elements::NONE, &gems), 1.05f * 6.0f);
    // The monster's blow: weakness and the floor of 5.
    EXPECT_FLOAT_EQ(DamageCalculator::getDamage(20, 5, Elements::WATER, Elements::FIRE, nullptr), 26.25f);
    EXPECT_FLOAT_EQ(DamageCalculator::getDamage(7, 5, Elements::WATER, Elements::ICE, nullptr), 5.0f);
    EXPECT_FLOAT_EQ(DamageCalculator::getDamage(1, 50, Elements::FIRE, Elements::POISON, nullptr), 5.0f);
}

} // namespace
} // namespace tolvane
