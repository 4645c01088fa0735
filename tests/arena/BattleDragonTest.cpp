/*
 * Checks the dragon's battle record, which is kept in key-value storage behind static functions.
 * Experience turns into levels, levels into points, and points into attack or defence; the tests
 * follow that chain, then the element and the reset. The fixture's store is the state they share
 * with the code: some tests write it directly to plant a value, others read it to see what was
 * saved.
 */
#include "game/care/BattleDragon.h"

#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

using BattleRecord = test::GameFixture;

TEST_F(BattleRecord, ThresholdCurve) {
    // Each number is the experience needed to leave that level, not a running total: level 3 is
    // reached after 446 + 695 = 1141.
    const std::pair<int32_t, int32_t> cases[] = {{1, 446},  {2, 695},   {3, 962},   {4, 1249},
                                                 {5, 1558}, {10, 3476}, {20, 10038}};
    for (auto [level, threshold] : cases) EXPECT_EQ(BattleDragon::ExpThreshold(level), threshold) << "level " << level;
}

TEST_F(BattleRecord, FreshRecordDefaults) {
    EXPECT_EQ(BattleDragon::getLevel(), 1);
    EXPECT_EQ(BattleDragon::GetExp(), 0);
    EXPECT_EQ(BattleDragon::GetPointsToSpend(), 0);
    EXPECT_EQ(BattleDragon::GetAtk(), 5);
    EXPECT_EQ(BattleDragon::GetDef(), 5);
    EXPECT_EQ(BattleDragon::GetElement(), Elements::NONE);
}

TEST_F(BattleRecord, ExperienceLevelsUpAndAsksForOnePanel) {
    struct Case {
        int32_t grant, level, exp, points;
    };
    // Meeting a threshold exactly is enough: 446 levels up, 445 does not. In the last case 446 +
    // 700 passes two levels and 700 - 695 = 5 stays as experience.
    const Case cases[] = {{446, 2, 0, 5}, {446 + 695, 3, 0, 10}, {445, 1, 445, 0}, {446 + 700, 3, 5, 10}};
    for (const Case& c : cases) {
        // Each case must begin at level 1 with no experience, and with services whose level-up
        // count is still zero.
        store.DeleteAll();
        test::FakeSceneServices fresh;
        engine::World caseWorld;
        fresh.Install(caseWorld);
        BattleDragon::AddExp(c.grant);
        EXPECT_EQ(BattleDragon::getLevel(), c.level) << c.grant;
        EXPECT_EQ(BattleDragon::GetExp(), c.exp) << c.grant;
        EXPECT_EQ(BattleDragon::GetPointsToSpend(), c.points) << c.grant;
        EXPECT_EQ(fresh.dragonLevelUps, c.level > 1 ? 1 : 0) << c.grant;
        EXPECT_EQ(StatsMemory::GetStat(Stat::ARENA_DRAGON_LEVEL), c.level > 1 ? c.level : 0);
    }
}

TEST_F(BattleRecord, SpendingPoints) {
    BattleDragon::SetPointsToSpend(3);
    BattleDragon::AddAtk(1);
    EXPECT_EQ(BattleDragon::GetAtk(), 6);
    EXPECT_EQ(BattleDragon::GetPointsToSpend(), 2);
    BattleDragon::AddDef(2);
    EXPECT_EQ(BattleDragon::GetDef(), 7);
    EXPECT_EQ(BattleDragon::GetPointsToSpend(), 0);
    BattleDragon::AddAtk(0); // no points: nothing happens
    EXPECT_EQ(BattleDragon::GetAtk(), 6);
    EXPECT_EQ(BattleDragon::GetPointsToSpend(), 0);

    // Negative stored points count as none when a level adds more.
    BattleDragon::UseStatsPoints(4);
    EXPECT_EQ(BattleDragon::GetPointsToSpend(), -4);
    BattleDragon::AddPointsToSpend(2);
    EXPECT_EQ(BattleDragon::GetPointsToSpend(), 2);
}

TEST_F(BattleRecord, ElementIsStoredByName) {
    BattleDragon::SetElement(Elements::FIRE);
    EXPECT_EQ(store.GetString("dragon-element-001"), "FIRE");
    EXPECT_EQ(BattleDragon::GetElement(), Elements::FIRE);
    // The stored name must match exactly, case included; a text that names no element reads as
    // NONE instead of failing.
    for (const char* text : {"", "fire", "LAVA"}) {
        store.SetString("dragon-element-001", text);
        EXPECT_EQ(BattleDragon::GetElement(), Elements::NONE) << text;
    }
}

TEST_F(BattleRecord, ResetDeletesAllSixKeys) {
    // 2000 passes 446 and 695 and leaves 859, so level, experience and points are all set before
    // the reset.
    BattleDragon::AddExp(2000);
    BattleDragon::SetElement(Elements::ICE);
    BattleDragon::AddAtk(1);
    BattleDragon::Reset();
    for (auto key : {BattleDragon::KEY_EXP, BattleDragon::KEY_LVL, BattleDragon::KEY_POINTS_TO_SPEND,
                     BattleDragon::KEY_ATK, BattleDragon::KEY_DEF, BattleDragon::KEY_ELEMENT})
        EXPECT_FALSE(store.HasKey(key)) << key;
}

} // namespace
} // namespace tolvane
