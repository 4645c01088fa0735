/*
 * Checks the arena record at three levels: the keys and defaults behind ArenaMemory, the
 * arithmetic that turns a battle result into a reward, and what applying a finished battle changes
 * in the store. Where the storage format matters, values are written through the typed methods and
 * read back by raw key, so a renamed key fails here even if the getters and setters still agree.
 */
#include "game/care/BattleDragon.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/arena/ArenaMemory.h"
#include "game/minigames/arena/BattleOutcome.h"
#include "game/minigames/explorer/ExplorerMemory.h"
#include "game/pet/DragonMemory.h"
#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

using ArenaRecord = test::GameFixture;

TEST_F(ArenaRecord, KeysAndDefaults) {
    // These reads come before the test writes anything, since they check what the getters return
    // when no value is stored.
    EXPECT_EQ(ArenaMemory::GetStage(), 1);
    EXPECT_EQ(ArenaMemory::GetLastDefeatedEnemyNr(), 0);
    EXPECT_EQ(ArenaMemory::GetCurrentMode(), ArenaMode::ARENA);
    EXPECT_EQ(ArenaMemory::GetCurrentEnemyType(), Enemies::SKELETON);

    ArenaMemory::Defeat(12);
    // The raw key pins the padding to three digits: enemy 12 is stored under "nr012".
    EXPECT_EQ(store.GetInt("arena-tl2-enemy-defeated-nr012"), 1);
    EXPECT_TRUE(ArenaMemory::IsDefeated(12));
    ArenaMemory::Restore(12);
    EXPECT_FALSE(ArenaMemory::IsDefeated(12));

    ArenaMemory::SetExplorerBattleConfig("bat-3", Enemies::RABBIT_RED, 40);
    EXPECT_EQ(store.GetString("arena-current-mode"), "EXPLORATOR");
    EXPECT_EQ(store.GetString("arena-current-enemy-type"), "RABBIT_RED");
    EXPECT_EQ(store.GetString("arena-current-batteling-explorer-enemy-id"), "bat-3");
    EXPECT_EQ(store.GetInt("arena-current-batteling-enemy-nr"), 40);
    // A stored "DRAGON" reads back as the default SKELETON instead of causing an error.
    store.SetString("arena-current-enemy-type", "DRAGON");
    EXPECT_EQ(ArenaMemory::GetCurrentEnemyType(), Enemies::SKELETON);

    // The marker only rises.
    ArenaMemory::DefeatEnemy(5);
    ArenaMemory::DefeatEnemy(3);
    EXPECT_EQ(store.GetInt("arena-tl2-last-defeated-enemy-nr0"), 5);

    // Earth and gems without an element have no counter; any other element reads water's.
    ElementTally gems;
    gems[Elements::FIRE] = 4;
    gems[Elements::EARTH] = 9;
    gems[Elements::WATER] = 2;
    ArenaMemory::UpdateCollectedJewelTypes(gems);
    // The same tally is added twice to show that counts accumulate: fire 4 + 4 = 8 and water 2 + 2
    // = 4. Earth then reads water's 4, not 18.
    ArenaMemory::UpdateCollectedJewelTypes(gems);
    EXPECT_EQ(ArenaMemory::GetCollectedJewelType(Elements::FIRE), 8);
    EXPECT_EQ(ArenaMemory::GetCollectedJewelType(Elements::WATER), 4);
    EXPECT_EQ(ArenaMemory::GetCollectedJewelType(Elements::EARTH), 4);
    EXPECT_EQ(ArenaMemory::GetCollectedJewelType(Elements::ICE), 0);

    // HasKey shows that the keys are really gone; a getter could not tell a deleted key from a
    // stored default.
    ArenaMemory::Reset();
    for (std::string_view key : {ArenaMemory::ARENA_LAST_DEFEATED_ENEMY, ArenaMemory::COLLECTED_JEWELS_FIRE,
                                 ArenaMemory::COLLECTED_JEWELS_WATER, ArenaMemory::ARENA_CURRENT_BATTELING_ENEMY_NR})
        EXPECT_FALSE(store.HasKey(key)) << key;
}

TEST_F(ArenaRecord, ResultArithmetic) {
    const TlReward reward(120, 65, 0, 0);
    EXPECT_EQ(BattleOutcome::Earned(BattleResult::WON, reward), reward);
    // The first figure is experience and the second coins. A loss gives 40, a third of 120, and
    // 16, which is 65 / 4 = 16.25 without its fraction.
    EXPECT_EQ(BattleOutcome::Earned(BattleResult::LOST, reward), TlReward(40, 16, 0, 0));
    // The bonus is three times the reward: 3 * 120 = 360 and 3 * 65 = 195.
    EXPECT_EQ(BattleOutcome::VideoBonus(reward), TlReward(360, 195, 0, 0));
    EXPECT_EQ(BattleOutcome::Earned(BattleResult::WON, TlReward(60, 32, 0, 0)), TlReward(60, 32, 0, 0));
}

TEST_F(ArenaRecord, WinAndLossChangeTheStoreAsTheirResult) {
    struct Case {
        BattleResult result;
        int coins, exp, won, lost;
        float happiness;
    };
    // Coins come before experience in Case, the reverse of their order in TlReward.
    const Case cases[] = {{BattleResult::WON, 65, 120, 1, 0, 6.0f}, {BattleResult::LOST, 16, 40, 0, 1, 2.0f}};
    for (const Case& c : cases) {
        // Both cases use one store, so without this the coins, experience and counters of the win
        // would add to those of the loss.
        store.DeleteAll();
        // Set after the clearing, so the expected gains of 6 and 2 are measured from a known
        // value.
        DragonMemory::SetHappiness(50.0f);
        BattleOutcome::Battle b;
        b.result = c.result;
        b.reward = TlReward(120, 65, 0, 0);
        b.enemyNr = 10;
        b.dragonHealth = -12.0f;
        b.collectedJewels = 7;
        b.collectedJewelTypes[Elements::AIR] = 7;
        BattleOutcome::Apply(b);
        EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), c.coins);
        EXPECT_EQ(BattleDragon::GetExp(), c.exp);
        EXPECT_EQ(ArenaMemory::GetBattlesWon(), c.won);
        EXPECT_EQ(ArenaMemory::GetBattlesLost(), c.lost);
        EXPECT_EQ(StatsMemory::GetStat(Stat::ARENA_BATTLES_WON), c.won);
        EXPECT_EQ(StatsMemory::GetStat(Stat::ARENA_BATTLES_LOST), c.lost);
        EXPECT_FLOAT_EQ(DragonMemory::getHappiness(), 50.0f + c.happiness);
        // The marker ends one above enemyNr, 10 + 1 = 11, after the loss as well as after the win.
        EXPECT_EQ(ArenaMemory::GetLastDefeatedEnemyNr(), 11);
        EXPECT_EQ(ArenaMemory::GetCollectedJewels(), 7);
        EXPECT_EQ(ArenaMemory::GetCollectedJewelType(Elements::AIR), 7);
        EXPECT_FLOAT_EQ(ExplorerMemory::GetHealth(), 0.0f) << "the stored health never goes below 0";
    }
}

} // namespace
} // namespace tolvane
