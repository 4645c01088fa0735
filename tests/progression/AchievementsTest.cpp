/*
 * Checks the achievement table, the arithmetic that turns stats into steps for the game services,
 * the achieved flags in the store, and the icons. The table and flag tests run on the game fixture
 * with its store; the step tests are pure calculation and need none. The icon test registers the
 * game's pictures itself and clears the assets before and after, so it neither relies on nor
 * leaves registrations.
 */
#include "game/progression/Achievements.h"

#include "game/progression/AchievementsMemory.h"
#include "game/progression/AchievementsUnlocker.h"
#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"

#include <set>

namespace tolvane {
namespace {

using Call = test::FakeGameServices::Call;
using AchievementsTable = test::GameFixture;

TEST_F(AchievementsTable, FiftyRowsInTheirOwnOrder) {
    const auto& table = Achievements::GetAchievements();
    ASSERT_EQ(table.size(), 50u);
    std::set<AchievementId> seen;
    for (const Achievement& a : table) {
        // Inserting reports false for an identifier already seen, so a duplicated row fails here
        // by name.
        EXPECT_TRUE(seen.insert(a.id).second) << AchievementIdName(a.id);
        // The lookup must hand back the table's own row, not a copy. The identifier can't serve as
        // the row's index: row 3 holds identifier 29.
        EXPECT_EQ(&Achievements::GetAchievement(a.id), &a);
        EXPECT_FALSE(a.reward.empty());
    }
    // Row order differs from identifier order: the trainer rows come fourth.
    EXPECT_EQ(table[3].id, AchievementId::TRAINER_LVL1);
    EXPECT_EQ(static_cast<int>(AchievementId::TRAINER_LVL1), 29);
    EXPECT_EQ(table[13].id, AchievementId::POOPS_CLEANER);
    EXPECT_EQ(table[49].id, AchievementId::RUNNER_RESOURCES_COLLECTOR_LVL3);
    EXPECT_EQ(static_cast<int>(AchievementId::RUNNER_RUNS_LVL3), 49);

    const Achievement& distance = Achievements::GetAchievement(AchievementId::RUNNER_DISTANCE_LVL2);
    EXPECT_EQ(distance.title, "achievement/runnerDistance2.title");
    // The description key has no level number, unlike the title key: the goal is what sets this
    // level's text apart.
    EXPECT_EQ(distance.description, "achievement/runnerDistance.description");
    EXPECT_EQ(distance.valueToAchieve, 1250);
    EXPECT_EQ(distance.stat, Stat::RUNNER_DISTANCE);
    EXPECT_EQ(distance.grade, AchievementGrade::SILVER);
    EXPECT_EQ(distance.reward, (std::vector<ResourceRequirement>{
                                   {Resource::DIAMONDS, 2}, {Resource::COINS, 700}, {Resource::CHEESE, 5}}));
    EXPECT_EQ(Achievements::GetAchievement(AchievementId::EVOLUTION_FIRST_BABY).iconPathName, "dragon-portrait-baby");
    // Reading the table must leave no trace in the store.
    EXPECT_EQ(store.Values().size(), 0u);
}

TEST_F(AchievementsTable, GradeBorders) {
    // No grade gives no value at all rather than an empty name, so callers must test for it before
    // looking up a picture.
    EXPECT_EQ(Achievements::GetAchievementGradeBorder(AchievementGrade::NONE), std::nullopt);
    EXPECT_EQ(Achievements::GetAchievementGradeBorder(AchievementGrade::BRONZE), "border-bronze");
    EXPECT_EQ(Achievements::GetAchievementGradeBorder(AchievementGrade::SILVER), "border-silver");
    EXPECT_EQ(Achievements::GetAchievementGradeBorder(AchievementGrade::GOLD), "border-gold");
}

// Progress goes to the game services step by step only for achievements of two steps or more;
// a one-step achievement is only ever unlocked.
TEST(AchievementSteps, IncrementalFromTwoSteps) {
    struct Case {
        int32_t valueToAchieve;
        bool incremental;
    };
    for (const Case c : {Case{0, false}, {1, false}, {2, true}, {3, true}, {500, true}}) {
        Achievement a;
        a.valueToAchieve = c.valueToAchieve;
        EXPECT_EQ(a.Incremental(), c.incremental) << c.valueToAchieve;
    }
}

TEST(AchievementSteps, ReduceAndAdjust) {
    // Values are cut to tenths, rounded up, and nothing below zero gets through: 10 gives 1, 11
    // gives 2, 101 gives 11 and -5 gives 0.
    const std::pair<int32_t, int32_t> reduce[] = {{-5, 0}, {0, 0},  {1, 1},    {10, 1},
                                                  {11, 2}, {23, 3}, {100, 10}, {101, 11}};
    for (auto [value, want] : reduce) EXPECT_EQ(AchievementsUnlocker::ReduceValue(value), want) << value;
    // Only some stats are reduced: 23 spent or collected counts as 3 steps, while a distance of 23
    // stays 23.
    EXPECT_EQ(AchievementsUnlocker::AdjustValue(Stat::RUNNER_EXPENSES, 23), 3);
    EXPECT_EQ(AchievementsUnlocker::AdjustValue(Stat::RUNNER_COLLECTED_RESOURCES, 23), 3);
    EXPECT_EQ(AchievementsUnlocker::AdjustValue(Stat::RUNNER_DISTANCE, 23), 23);
    EXPECT_FALSE(AchievementsUnlocker::IsStatWithReducedValue(Stat::RUNNER_SCORE));
}

TEST_F(AchievementsTable, MemoryFlagsAndReset) {
    AchievementsMemory::Achieve(AchievementId::POOPS_CLEANER);
    // The literal key guards saved progress: under a changed key, achievements already stored
    // would no longer be found.
    EXPECT_EQ(store.GetInt("tl2XXachiev-mem-13279901-XX-POOPS_CLEANER"), 1);
    EXPECT_TRUE(AchievementsMemory::IsAchieved(AchievementId::POOPS_CLEANER));
    AchievementsMemory::Achieve(AchievementId::TRAINER_LVL3);
    // Resetting one achievement must leave the others, so a second one is set first to prove it.
    AchievementsMemory::Reset(AchievementId::POOPS_CLEANER);
    EXPECT_FALSE(AchievementsMemory::IsAchieved(AchievementId::POOPS_CLEANER));
    EXPECT_TRUE(AchievementsMemory::IsAchieved(AchievementId::TRAINER_LVL3));
    // The full reset removes the entries instead of writing zeros, which is why the store ends up
    // empty.
    AchievementsMemory::Reset();
    EXPECT_TRUE(store.Values().empty());
}

} // namespace
} // namespace tolvane

#include "engine/assets/Assets.h"
#include "engine/render/EmojiRenderer.h"
#include "game/models/GameAssets.h"
#include "game/core/IconSource.h"
#include "game/models/DragonPortrait.h"

namespace tolvane {
namespace {

TEST(AchievementIcons, EveryAchievementIconIsAPicture) {
    // The pictures need the colour emoji font, so a machine without it skips the test instead of
    // failing.
    if (!engine::EmojiRenderer::Instance().Available()) GTEST_SKIP() << "the colour emoji font is not installed";
    engine::Assets::Clear();
    GameAssets::Register();
    DragonPortrait::Register();
    for (const Achievement& a : Achievements::GetAchievements())
        EXPECT_NE(IconSource::Find(a.iconPathName), engine::kWhiteTexture) << a.iconPathName;
    EXPECT_NE(IconSource::Find("icon-trainer"), engine::kWhiteTexture);
    EXPECT_NE(IconSource::Find("icon-check"), engine::kWhiteTexture);
    // An unknown name gives the white texture, and this is what makes the inequalities above mean
    // that a picture was found.
    EXPECT_EQ(IconSource::Find("no-such-icon"), engine::kWhiteTexture);
    engine::Assets::Clear();
}

} // namespace
} // namespace tolvane
