/*
 * Pins the arithmetic that turns coins and diamonds into a treasure level, a ring share and a heap
 * layout. TreasureUtils finds the level whose range holds the wealth, WealthProgress turns that
 * range into a share from 0 to 1, and TreasuresManager picks a template from the level. The cases
 * sit on both sides of the level boundaries and at the limits of the integer types.
 */
#include "game/minigames/cave/TreasureUtils.h"
#include "game/minigames/cave/TreasuresManager.h"
#include "game/minigames/cave/WealthProgress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace tolvane;

namespace {

struct WealthCase {
    int32_t coins, diamonds;
    // In order: level, progress, max and previousMax. Progress is the wealth itself, and a diamond
    // adds 50, so 500 coins and 10 diamonds make 1000.
    WealthData expected;
    float ring;
};

} // namespace

TEST(TreasureUtils, WealthLevelsAndRingAtTheBoundaries) {
    const WealthCase cases[] = {
        {0, 0, {1, 0, 1666, 0}, 0.0f},
        {1000, 0, {1, 1000, 1666, 0}, 1000.0f / 1666.0f},
        {500, 10, {1, 1000, 1666, 0}, 1000.0f / 1666.0f},
        {1001, 0, {2, 1001, 1666, 1000}, 1.0f / 666.0f},
        {1666, 0, {2, 1666, 1666, 1000}, 1.0f},
        {1667, 0, {3, 1667, 2666, 1666}, 1.0f / 1000.0f},
        {3999, 0, {4, 3999, 3999, 2666}, 1.0f},
        {4000, 0, {5, 4000, 5665, 3999}, 1.0f / 1666.0f},
        {0, 154, {7, 7700, 9998, 7665}, 35.0f / 2333.0f},
        // A damaged store's negative amounts count as nothing.
        {-500, -3, {1, 0, 1666, 0}, 0.0f},
    };
    for (const WealthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.diamonds << " diamonds");
        const WealthData d = TreasureUtils::GetWealthData(c.coins, c.diamonds);
        EXPECT_EQ(d, c.expected);
        // The share is (progress - previousMax) / (max - previousMax). For 154 diamonds that is
        // (7700 - 7665) / (9998 - 7665) = 35 / 2333. Level 1 ends at 1000 but is measured against
        // 1666, so its ring stops at about 0.6.
        EXPECT_NEAR(WealthProgress::RingShare(d), c.ring, 1e-6f);
    }
}

TEST(TreasureUtils, AFullWalletIsCountedInSixtyFourBitsAndFindsItsLevel) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    const WealthData d = TreasureUtils::GetWealthData(top, top);
    // Coins plus 50 times as many diamonds make 51 times the limit, about 1.1e11, which a 32-bit
    // sum could not hold.
    EXPECT_EQ(d.progress, int64_t(top) * 51);
    EXPECT_GT(d.level, 20000);
    EXPECT_LT(d.level, TreasureUtils::MAX_TREASURE_LEVEL);
    // A level's range excludes its lower end and includes its upper one, as 1666 and 1667 show
    // above.
    EXPECT_LT(d.previousMax, d.progress);
    EXPECT_GE(d.max, d.progress);
    // Only coins at the limit: well inside the 32-bit range, on a level of its own.
    const WealthData coins = TreasureUtils::GetWealthData(top, 0);
    EXPECT_EQ(coins.progress, top);
    EXPECT_GT(coins.level, 3000);
    EXPECT_LT(coins.previousMax, coins.progress);
    EXPECT_GE(coins.max, coins.progress);
}

TEST(TreasureUtils, TheSearchStopsAtItsCapWithAFullRing) {
    // About 4.6e18, far more wealth than the levels up to the cap cover, so the search has to end
    // at the cap.
    const WealthData d = TreasureUtils::CountPreviousWealth(std::numeric_limits<int64_t>::max() / 2, 1, 1000);
    EXPECT_EQ(d.level, TreasureUtils::MAX_TREASURE_LEVEL);
    // At the cap max is set to the progress itself. Numerator and denominator of the share are
    // then equal, which gives exactly a full ring.
    EXPECT_EQ(d.max, d.progress);
    EXPECT_FLOAT_EQ(WealthProgress::RingShare(d), 1.0f);
}

TEST(TreasuresManager, LayoutIndexSkipsTheFirstOfSeveralAndShowsNoneOfNone) {
    const struct {
        int32_t level;
        std::size_t count;
        int index;
    } cases[] = {
        {1, 0, -1}, {5, 0, -1}, // no templates: no heap
        {1, 1, 0},  {7, 1, 0}, // a single template at every level
        {1, 3, 1},  {2, 3, 2},  {40, 3, 2}, // three: level 1 shows 1, the rest the last
        {1, 8, 1},  {4, 8, 4},  {7, 8, 7},  {99999, 8, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TreasuresManager::LayoutIndex(c.level, c.count), c.index) << c.level << " of " << c.count;
}
