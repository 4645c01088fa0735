/*
 * Prices and carries out the purchase of an upgrade's next level, with the current level from
 * UpgradesMemory and the terms from UpgradesManager.
 */
#include "game/minigames/runner/UpgradePurchase.h"

#include "game/economy/ResourcesMemory.h"
#include "game/minigames/runner/UpgradesInfluence.h"
#include "game/minigames/runner/UpgradesManager.h"
#include "game/minigames/runner/UpgradesMemory.h"
#include "game/progression/StatsMemory.h"

namespace tolvane {

bool UpgradePurchase::AtMax(Upgrade upgrade) {
    return UpgradesMemory::GetUpgradeLevel(upgrade) >= UpgradesManager::GetUpgradeDescription(upgrade).maxLevel;
}

int32_t UpgradePurchase::NextPrice(Upgrade upgrade) {
    if (AtMax(upgrade)) return 0;
    const UpgradeDescription d = UpgradesManager::GetUpgradeDescription(upgrade);
    // Takes the current level, not the one being bought: going from level 1 to 2 costs the plain
    // base price, as the factor is raised to 0.
    return UpgradesInfluence::PriceAtLevel(d.price.quantity, UpgradesMemory::GetUpgradeLevel(upgrade), d.priceFactor);
}

UpgradePurchase::Result UpgradePurchase::Buy(Upgrade upgrade) {
    if (AtMax(upgrade)) return Result::AT_MAX;
    const UpgradeDescription d = UpgradesManager::GetUpgradeDescription(upgrade);
    // Fixed before the level goes up, so the sum checked, paid and counted is the same; asking
    // again afterwards would give the following level's price.
    const int32_t price = NextPrice(upgrade);
    if (!ResourcesMemory::CanAfford(d.price.resource, price)) return Result::NOT_ENOUGH;
    ResourcesMemory::Pay(d.price.resource, price);
    UpgradesMemory::LevelUpUpgrade(upgrade);
    StatsMemory::IncrementStat(d.expenseMeasureStat, price);
    return Result::BOUGHT;
}

} // namespace tolvane
