/*
 * Builds the achievements, backpack and trainer views and reads their rows, labels and values back
 * through accessors. The panels take their content from stored state, so each test writes that
 * state before it builds or refills the view. The ring is instead driven by direct calls and
 * explicit time steps. Button presses are simulated by calling onClick, and counters in the test
 * catch the callbacks.
 */
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"
#include "game/economy/BackpackView.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceListItem.h"
#include "game/economy/ResourcesMemory.h"
#include "game/progression/AchievementListItem.h"
#include "game/progression/AchievementsMemory.h"
#include "game/progression/AchievementsPanelView.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/StatsMemory.h"
#include "game/progression/TrainerLevelUpView.h"
#include "game/progression/TrainerRingView.h"
#include "support/EnglishGameFixture.h"

namespace tolvane {
namespace {

using PanelViews = test::EnglishGameFixture;

TEST_F(PanelViews, AchievementsPanelListsOpenEntriesFirstAndRefills) {
    AchievementsMemory::Achieve(AchievementId::EVOLUTION_FIRST_BABY);
    int closed = 0;
    AchievementsPanelView view([&] { ++closed; }, {});
    EXPECT_EQ(view.resetButton(), nullptr);
    const auto& items = view.listContent().Children();
    ASSERT_EQ(items.size(), 50u);
    // Achieved entries sink below the open ones, so the baby entry sits at index 49 of 50 and the
    // teenager entry moves up to index 0.
    EXPECT_EQ(static_cast<const AchievementListItem&>(*items[0]).description().id,
              AchievementId::EVOLUTION_FIRST_TEENAGER);
    EXPECT_EQ(static_cast<const AchievementListItem&>(*items[49]).description().id,
              AchievementId::EVOLUTION_FIRST_BABY);
    EXPECT_EQ(static_cast<const AchievementListItem&>(*items[0]).titleLabel().Text(), "Growing Up");

    AchievementsMemory::Reset();
    // With nothing achieved any more, the refilled list has the baby entry back at index 0.
    view.Refill();
    EXPECT_EQ(static_cast<const AchievementListItem&>(*view.listContent().Children()[0]).description().id,
              AchievementId::EVOLUTION_FIRST_BABY);
    view.closeButton().onClick();
    EXPECT_EQ(closed, 1);
}

TEST_F(PanelViews, ResetControlOnlyWhenOffered) {
    int resets = 0;
    AchievementsPanelView view([] {}, [&] { ++resets; });
    ASSERT_NE(view.resetButton(), nullptr);
    view.resetButton()->onClick();
    EXPECT_EQ(resets, 1);
}

TEST_F(PanelViews, BackpackShowsAmountsInServiceOrder) {
    ResourcesMemory::SetResource(Resource::COINS, 500);
    // The coins must be stored before Build runs, or the first row could not show 500.
    BackpackView view(BackpackContents::Build(ResourceCatalogue::Default(), std::nullopt, false), [] {});
    const auto& items = view.listContent().Children();
    ASSERT_EQ(items.size(), 25u);
    EXPECT_EQ(static_cast<const ResourceListItem&>(*items[0]).quantityLabel().Text(), "x 500");
    EXPECT_EQ(static_cast<const ResourceListItem&>(*items[24]).entry().resource, Resource::RUNNER_COIN);
}

TEST_F(PanelViews, TrainerRingFillsAtAQuarterOfTheThresholdPerSecond) {
    TrainerRingView ring;
    ring.UpdateRing(1, 500, 250);
    // 500 / 4 = 125 per second; the target of 250 plays no part in the speed.
    EXPECT_FLOAT_EQ(ring.fillSpeed(), 125.0f);
    ring.Update(1.0f);
    EXPECT_FLOAT_EQ(ring.currentValue(), 125.0f);
    // Five more seconds would add 625, but the value stops at the target of 250.
    ring.Update(5.0f);
    EXPECT_FLOAT_EQ(ring.currentValue(), 250.0f);
    ring.ResetRing(2);
    EXPECT_EQ(ring.trainerLevelLabel().Text(), "2");
    EXPECT_FLOAT_EQ(ring.currentValue(), 0.0f);
}

TEST_F(PanelViews, TrainerLevelUpShowsTheNewLevel) {
    // 1300 - 500 - 732 leaves 68 towards level 3's threshold of 976.
    PetTrainer::AddExp(1300);
    TrainerLevelUpView view([] {});
    EXPECT_EQ(view.levelLabel().Text(), "Level 3");
    EXPECT_EQ(view.valuesLabel().Text(), "68 / 976");
    EXPECT_NEAR(view.expBar().value, 68.0f / 976.0f, 1e-6);
}

} // namespace
} // namespace tolvane
