/*
 * Covers the runner upgrades from their price and value formulas to stored levels and purchases.
 * UpgradesManager supplies the fixed description and influence factor of an upgrade,
 * UpgradesMemory its stored level, and UpgradesInfluence combines the two into values and labels.
 * UpgradePurchase ties them to the runner coins and the expenses statistic. Tests often write a
 * level straight into the store to reach a state without buying it.
 */
#include "game/core/TLMemory.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/runner/UpgradePurchase.h"
#include "game/minigames/runner/UpgradesInfluence.h"
#include "game/minigames/runner/UpgradesManager.h"
#include "game/minigames/runner/UpgradesMemory.h"
#include "game/progression/StatsMemory.h"
#include "support/EnglishGameFixture.h"

#include <vector>

namespace tolvane {
namespace {

using UpgradesTest = test::EnglishGameFixture;

float Factor(Upgrade u) { return UpgradesManager::GetUpgradeInfluenceFactor(u); }

// Every purchase price up to the maximum, in single precision and rounded half to even.
TEST_F(UpgradesTest, PricesPerLevel) {
    struct Case {
        Upgrade u;
        std::vector<int32_t> prices;
    };
    // Each price comes from the unrounded power, not from the rounded price before it: 250 * 1.4^5
    // = 1344.56 gives 1345, while 960 * 1.4 would give 1344. For life, 8437.5 is a tie and goes to
    // the even 8438.
    const Case cases[] = {
        {Upgrade::LIFE, {2500, 3750, 5625, 8438}},
        {Upgrade::INVINCIBLE_DURATION, {250, 350, 490, 686, 960, 1345, 1882, 2635, 3689}},
        {Upgrade::INVINCIBLE_DELAY, {250, 350, 490, 686, 960, 1345, 1882, 2635, 3689}},
        {Upgrade::MAGNET_DURATION, {200, 280, 392, 549, 768, 1076, 1506, 2108, 2952}},
        {Upgrade::MAGNET_DELAY, {200, 280, 392, 549, 768, 1076, 1506, 2108, 2952}},
    };
    for (const Case& c : cases) {
        const UpgradeDescription d = UpgradesManager::GetUpgradeDescription(c.u);
        std::vector<int32_t> got;
        // There is no price at the top level, so a maximum of 5 gives four prices and a maximum of
        // 10 gives nine.
        for (int level = 1; level < d.maxLevel; ++level)
            got.push_back(UpgradesInfluence::PriceAtLevel(d.price.quantity, level, d.priceFactor));
        EXPECT_EQ(got, c.prices) << UpgradeName(c.u);
    }
}

// Values and labels on a fresh install and at the top, and the catalogue's order and gaps.
TEST_F(UpgradesTest, ValuesAndLabels) {
    struct Case {
        Upgrade u;
        int level;
        float value;
        const char* label;
    };
    // The label announces what the next level brings: a delay of 20 s with "-1.216 s" becomes
    // 18.784 s at level 2. Life keeps its "+1" even at its top level 5. A null label means that
    // only the value is checked.
    const Case cases[] = {
        {Upgrade::LIFE, 1, 1.0f, "+1"},
        {Upgrade::INVINCIBLE_DURATION, 1, 2.322f, "+0.167 s"},
        {Upgrade::INVINCIBLE_DELAY, 1, 20.0f, "-1.216 s"},
        {Upgrade::MAGNET_DURATION, 1, 1.733f, "+0.121 s"},
        {Upgrade::MAGNET_DELAY, 1, 15.0f, "-1.081 s"},
        {Upgrade::LIFE, 5, 5.0f, "+1"},
        {Upgrade::INVINCIBLE_DURATION, 10, 4.546f, nullptr},
        {Upgrade::MAGNET_DURATION, 10, 3.323f, nullptr},
        {Upgrade::INVINCIBLE_DELAY, 2, 18.784f, nullptr},
    };
    for (const Case& c : cases) {
        TLMemory::setInt(UpgradesMemory::Key(c.u), c.level);
        EXPECT_NEAR(UpgradesInfluence::GetUpgradeValue(c.u, Factor(c.u)), c.value, 1e-3f)
            << UpgradeName(c.u) << c.level;
        if (c.label) {
            EXPECT_EQ(UpgradesInfluence::GetInfluenceDescription(c.u, Factor(c.u)), c.label) << UpgradeName(c.u);
        }
    }
    // Each cool-down level shortens the cool-down by the step its label announced.
    for (Upgrade u : {Upgrade::INVINCIBLE_DELAY, Upgrade::MAGNET_DELAY}) {
        for (int level = 1; level < 10; ++level) {
            TLMemory::setInt(UpgradesMemory::Key(u), level);
            const float before = UpgradesInfluence::GetUpgradeValue(u, Factor(u));
            // The difference is worked out from the level 1 cool-down, 15 s for the magnet and 20
            // s for invincibility, so these must match the values in the table above.
            const float step =
                UpgradesInfluence::GetInfluenceDifference(u == Upgrade::MAGNET_DELAY ? 15.0f : 20.0f, level, Factor(u));
            TLMemory::setInt(UpgradesMemory::Key(u), level + 1);
            EXPECT_NEAR(UpgradesInfluence::GetUpgradeValue(u, Factor(u)), before - step, 1e-4f)
                << UpgradeName(u) << level;
            // The steps together must never use up the whole cool-down, right up to level 10.
            EXPECT_GT(UpgradesInfluence::GetUpgradeValue(u, Factor(u)), 0.0f);
        }
    }
    EXPECT_EQ(UpgradesManager::GetProperUpgrades(UpgradeType::RUNNER),
              (std::vector<Upgrade>{Upgrade::LIFE, Upgrade::INVINCIBLE_DELAY, Upgrade::INVINCIBLE_DURATION,
                                    Upgrade::MAGNET_DELAY, Upgrade::MAGNET_DURATION}));
    // Values outside the enums are answered with an empty list, a factor of 0 or an empty
    // description instead of failing.
    EXPECT_TRUE(UpgradesManager::GetProperUpgrades(static_cast<UpgradeType>(1)).empty());
    EXPECT_EQ(UpgradesManager::GetUpgradeInfluenceFactor(static_cast<Upgrade>(9)), 0.0f);
    EXPECT_TRUE(UpgradesManager::GetUpgradeDescription(static_cast<Upgrade>(9)).title.empty());
    EXPECT_EQ(UpgradesInfluence::GetValueString(1.2f), "1.2");
    EXPECT_EQ(UpgradesInfluence::GetValueString(3.0f), "3");
}

// Stored levels: the key, the default, a hostile stored value, the reset.
TEST_F(UpgradesTest, StoredLevels) {
    EXPECT_EQ(UpgradesMemory::Key(Upgrade::LIFE), "Upgrades-XXX-upgrade-mem-LIFE");
    EXPECT_EQ(UpgradesMemory::Key(Upgrade::MAGNET_DELAY), "Upgrades-XXX-upgrade-mem-MAGNET_DELAY");
    for (Upgrade u : kAllUpgrades) EXPECT_EQ(UpgradesMemory::GetUpgradeLevel(u), 1);
    // A missing key counts as level 1, so the first level-up stores 2.
    UpgradesMemory::LevelUpUpgrade(Upgrade::MAGNET_DURATION);
    EXPECT_EQ(TLMemory::getInt("Upgrades-XXX-upgrade-mem-MAGNET_DURATION"), 2);
    for (int32_t stored : {-4, 0, 99}) {
        TLMemory::setInt(UpgradesMemory::Key(Upgrade::LIFE), stored);
        const int level = UpgradesMemory::GetUpgradeLevel(Upgrade::LIFE);
        // Only the range is required, not which level an out-of-range value turns into.
        EXPECT_TRUE(level >= 1 && level <= 5) << stored;
    }
    UpgradesMemory::Reset();
    // The keys have to be removed, as the getter alone could not tell a stored 1 from the default.
    for (Upgrade u : kAllUpgrades) EXPECT_FALSE(TLMemory::hasKey(UpgradesMemory::Key(u)));
}

// Buying life to the top: the price paid each time, the counter growing by it, then "max".
TEST_F(UpgradesTest, BuyingLifeToTheTop) {
    // Exactly the four prices plus 10 coins, so any wrong charge shows up in the remainder.
    ResourcesMemory::SetResource(Resource::RUNNER_COIN, 2500 + 3750 + 5625 + 8438 + 10);
    int32_t spent = 0;
    for (int32_t price : {2500, 3750, 5625, 8438}) {
        EXPECT_EQ(UpgradePurchase::NextPrice(Upgrade::LIFE), price);
        EXPECT_EQ(UpgradePurchase::Buy(Upgrade::LIFE), UpgradePurchase::Result::BOUGHT);
        spent += price;
        EXPECT_EQ(StatsMemory::GetStat(Stat::RUNNER_EXPENSES), spent);
    }
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::RUNNER_COIN), 10);
    EXPECT_EQ(UpgradesMemory::GetUpgradeLevel(Upgrade::LIFE), 5);
    // Being at the maximum is reported ahead of the balance, although just 10 coins are left.
    EXPECT_EQ(UpgradePurchase::Buy(Upgrade::LIFE), UpgradePurchase::Result::AT_MAX);
    EXPECT_EQ(UpgradePurchase::NextPrice(Upgrade::LIFE), 0);
    // The first level of this upgrade costs 200, so 10 coins are refused and neither the balance
    // nor the level changes.
    EXPECT_EQ(UpgradePurchase::Buy(Upgrade::MAGNET_DELAY), UpgradePurchase::Result::NOT_ENOUGH);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::RUNNER_COIN), 10);
    EXPECT_EQ(UpgradesMemory::GetUpgradeLevel(Upgrade::MAGNET_DELAY), 1);
}

} // namespace
} // namespace tolvane
