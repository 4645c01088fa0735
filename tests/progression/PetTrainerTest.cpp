/*
 * Checks how granted experience turns into trainer levels and what follows from a grant: the
 * mirrored statistic, the pop-up, the ring, the level-up panel and the achievement. PetTrainer
 * keeps level and experience in the fixture's store, so tests set a state there, grant experience
 * and read it back. The later parts cover the lock and text helpers and the timed experience
 * pop-up, which also touch global localization and time state.
 */
#include "game/progression/PetTrainer.h"

#include "game/progression/AchievementsMemory.h"
#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

using Trainer = test::GameFixture;

TEST_F(Trainer, ThresholdCurve) {
    // Each threshold is the experience needed within that level, not a running total: reaching
    // level 3 from nothing takes 500 + 732.
    const std::pair<int32_t, int32_t> cases[] = {{1, 500}, {2, 732}, {3, 976}, {4, 1232}, {5, 1501}, {10, 3063}};
    for (auto [level, threshold] : cases) EXPECT_EQ(PetTrainer::ExpThreshold(level), threshold) << "level " << level;
}

TEST_F(Trainer, NewPlayerIsLevelOneNeedingFiveHundred) {
    EXPECT_EQ(PetTrainer::GetTrainerLevel(), 1);
    EXPECT_EQ(PetTrainer::GetTrainerExp(), 0);
    EXPECT_EQ(PetTrainer::GetNextLevelExpThreshold(), 500);
}

TEST_F(Trainer, GainsAcrossLevels) {
    struct Case {
        int32_t level, exp, grant, wantLevel, wantExp;
    };
    // A grant is added to the experience held, then each threshold passed is taken off: 450 + 300
    // - 500 leaves 250 at level 2. Hitting a threshold exactly levels up with 0 left, while 499
    // stays at level 1.
    const Case cases[] = {
        {1, 450, 300, 2, 250}, {1, 0, 1300, 3, 68}, // 1300 - 500 - 732
        {1, 0, 499, 1, 499},   {1, 0, 500, 2, 0},   {2, 731, 1, 3, 0}, {1, 0, 500 + 732 + 976 + 1232 + 10, 5, 10},
    };
    for (const Case& c : cases) {
        // Wiping the store keeps the levels and statistics of one case out of the next.
        store.DeleteAll();
        PetTrainer::SetLevel(c.level);
        PetTrainer::SetExp(c.exp);
        PetTrainer::AddExp(c.grant);
        EXPECT_EQ(PetTrainer::GetTrainerLevel(), c.wantLevel) << c.level << "/" << c.exp << " + " << c.grant;
        EXPECT_EQ(PetTrainer::GetTrainerExp(), c.wantExp) << c.level << "/" << c.exp << " + " << c.grant;
        // This also holds for the 499 case, where no level is gained: a wiped statistic reads 0,
        // so the level must have been written to it anyway.
        EXPECT_EQ(StatsMemory::GetStat(Stat::TRAINER_LEVEL), c.wantLevel);
    }
}

TEST_F(Trainer, LevelUpShowsPopupRingAndOnePanel) {
    scene.Install(world);
    PetTrainer::AddExp(1300);
    // The pop-up gets the whole grant once, although it crosses two levels.
    EXPECT_EQ(scene.trainerPopups, std::vector<int32_t>{1300});
    EXPECT_EQ(scene.trainerLevelUps, 1);
    // The ring is reset straight to the final level 3 and then given level, threshold and
    // experience; level 2 is never shown.
    EXPECT_EQ(scene.ring, (std::vector<std::string>{"reset 3", "update 3 976 68"}));

    scene.ring.clear();
    PetTrainer::AddExp(2);
    EXPECT_EQ(scene.trainerLevelUps, 1);
    EXPECT_EQ(scene.ring, std::vector<std::string>{"update 3 976 70"});
}

TEST_F(Trainer, ReachingLevelFiveUnlocksTheFirstTrainerAchievement) {
    // One point short: level 4 needs 1232 and holds 1231, so the next single point reaches level
    // 5.
    PetTrainer::AddExp(500 + 732 + 976 + 1231);
    EXPECT_EQ(PetTrainer::GetTrainerLevel(), 4);
    EXPECT_FALSE(AchievementsMemory::IsAchieved(AchievementId::TRAINER_LVL1));
    PetTrainer::AddExp(1);
    EXPECT_EQ(PetTrainer::GetTrainerLevel(), 5);
    EXPECT_TRUE(AchievementsMemory::IsAchieved(AchievementId::TRAINER_LVL1));
}

TEST_F(Trainer, WritesFlushAndResetForgetsTheLevel) {
    const int before = store.FlushCount();
    PetTrainer::SetExp(3);
    // Trainer writes are flushed at once, unlike those of StatsMemory.
    EXPECT_GT(store.FlushCount(), before);
    PetTrainer::SetLevel(7);
    PetTrainer::Reset();
    EXPECT_EQ(PetTrainer::GetTrainerLevel(), 1);
    EXPECT_EQ(PetTrainer::GetTrainerExp(), 0);
}

} // namespace
} // namespace tolvane

#include "engine/i18n/Localization.h"
#include "game/core/LanguageSettings.h"
#include "game/progression/TrainerDisplay.h"

namespace tolvane {
namespace {

TEST_F(Trainer, LockCoversItsControlBelowTheRequiredLevel) {
    const std::pair<int32_t, bool> cases[] = {{1, true}, {2, true}, {3, false}, {4, false}};
    for (auto [level, locked] : cases) {
        PetTrainer::SetLevel(level);
        EXPECT_EQ(TrainerDisplay::IsLocked(3), locked) << "level " << level;
    }
    // A requirement of 0 means no lock.
    EXPECT_FALSE(TrainerDisplay::IsLocked(0));
}

TEST_F(Trainer, PanelTexts) {
    // The localization table is global, so it is reset before loading and again at the end to
    // leave nothing behind for other tests.
    engine::Localization::Reset();
    ASSERT_TRUE(engine::Localization::Table().LoadFile(LanguageSettings::DefaultTablePath()));
    engine::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(TrainerDisplay::LevelText(3), "Level 3");
    EXPECT_EQ(TrainerDisplay::LockText(3), "Lvl 3");
    EXPECT_EQ(TrainerDisplay::LockText(0), "");
    EXPECT_EQ(TrainerDisplay::ExpText(68, 976), "68 / 976");
    EXPECT_FLOAT_EQ(TrainerDisplay::RingFillSpeed(500), 125.0f);
    engine::Localization::Reset();
}

} // namespace
} // namespace tolvane

#include "engine/core/Time.h"
#include "game/progression/PetTrainerNotification.h"

namespace tolvane {
namespace {

TEST_F(Trainer, ExperiencePopupShowsThePlainAmountThenGoes) {
    engine::Time::Reset();
    auto& holder = world.CreateObject("popup");
    auto& popup = holder.AddComponent<PetTrainerNotification>();
    world.Frame(0.0);
    popup.Show(50);
    EXPECT_EQ(popup.ValueText(), "50");
    // With game time frozen the pop-up must still run its course, so it has to count unscaled
    // time. Sixteen frames of 0.125 make 2 seconds, after which it is hiding but still exists; 2
    // more seconds remove it.
    engine::Time::setTimeScale(0.0f);
    for (int i = 0; i < 16; ++i) world.Frame(0.125);
    EXPECT_TRUE(popup.hiding());
    EXPECT_NE(world.Find("popup"), nullptr);
    for (int i = 0; i < 16; ++i) world.Frame(0.125);
    // The object is looked up by name because the popup reference must not be used once its object
    // is gone.
    EXPECT_EQ(world.Find("popup"), nullptr);
    // The time scale is global and would otherwise stay at 0 for later tests.
    engine::Time::setTimeScale(1.0f);
}

} // namespace
} // namespace tolvane
