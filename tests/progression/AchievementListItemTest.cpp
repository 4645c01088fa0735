/*
 * Checks what one row of the achievement list displays, both in progress and finished. Entry takes
 * a real row of the achievement table and turns it into a description; each test builds an item
 * from that, a progress value and a done flag, then reads the item's widgets back.
 */
#include "game/progression/AchievementListItem.h"

#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayout.h"
#include "game/economy/RewardListItem.h"
#include "game/progression/AchievementList.h"
#include "game/progression/Achievements.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

AchievementDescription Entry(AchievementId id) {
    return AchievementList::AsDescription(Achievements::GetAchievement(id));
}

TEST(AchievementListItem, OpenEntryShowsProgressAndRewardsInOrder) {
    const AchievementListItem item(Entry(AchievementId::ARENA_BATTLES_WON_LVL1), 24, false);
    EXPECT_EQ(item.progressCounter().Text(), "24/25");
    EXPECT_FLOAT_EQ(item.progressFill().value, 24.0f / 25.0f);
    EXPECT_FALSE(item.checkShown());
    ASSERT_NE(item.border(), nullptr); // bronze
    const auto& rewards = item.rewardsList().Children();
    ASSERT_EQ(rewards.size(), 2u);
    // The cast gives null for a child of another type, which the assertion below catches before
    // either pointer is used.
    const auto* first = dynamic_cast<const RewardListItem*>(rewards[0].get());
    const auto* second = dynamic_cast<const RewardListItem*>(rewards[1].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->resource(), Resource::COINS);
    EXPECT_EQ(first->quantityLabel().Text(), "750");
    EXPECT_EQ(second->resource(), Resource::MEAT_WITH_BONE);
    EXPECT_EQ(second->quantityLabel().Text(), "5");
}

TEST(AchievementListItem, DoneEntryShowsTheCheckInGreenWithoutRewards) {
    const AchievementListItem item(Entry(AchievementId::EVOLUTION_FIRST_BABY), 3, true);
    // The counter shows the raw progress even past the goal, while the bar stops at full: 3 of 1
    // still fills it to 1.0.
    EXPECT_EQ(item.progressCounter().Text(), "3/1");
    EXPECT_FLOAT_EQ(item.progressFill().value, 1.0f);
    EXPECT_EQ(item.progressFill().fillColor.ToRgba(), AchievementListItem::achievementDoneColor.ToRgba());
    // Pins the colour itself, since the comparison above would hold for whatever value the
    // constant had.
    EXPECT_EQ(AchievementListItem::achievementDoneColor.ToRgba(), 0x29CD00FFu);
    EXPECT_TRUE(item.checkShown());
    EXPECT_TRUE(item.rewardsList().Children().empty());
    EXPECT_EQ(item.border(), nullptr); // no grade, no border
}

} // namespace
} // namespace tolvane
