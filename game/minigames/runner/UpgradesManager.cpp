/*
 * Keeps the fixed data of the runner's upgrades in one table keyed by upgrade and answers lookups
 * from it. The table is for finding entries, while the shop's order comes from a separate list in
 * GetProperUpgrades. An upgrade missing from the table yields a neutral answer instead of an
 * error, so callers have to recognise it themselves, as the shop does by its empty title.
 */
#include "game/minigames/runner/UpgradesManager.h"

#include <map>

namespace tolvane {

namespace {

// Fills in what the runner upgrades share (type, expense statistic, currency), so a table row
// states just what differs. The arguments are positional: price growth comes before influence
// growth, and swapping them still compiles.
UpgradeDescription Entry(Upgrade u, const char* icon, const char* title, int32_t price, float priceFactor,
                         float influenceFactor, int maxLevel, const char* sign, const char* unit) {
    UpgradeDescription d;
    d.upgrade = u;
    d.upgradeType = UpgradeType::RUNNER;
    d.expenseMeasureStat = Stat::RUNNER_EXPENSES;
    d.price = {Resource::RUNNER_COIN, price};
    d.icon = icon;
    d.title = title;
    d.priceFactor = priceFactor;
    d.influenceFactor = influenceFactor;
    d.maxLevel = maxLevel;
    d.influenceSign = sign;
    d.influenceUnit = unit;
    return d;
}

const std::map<Upgrade, UpgradeDescription>& Catalogue() {
    // Built on the first call and constant afterwards, so references into it stay valid. By
    // PriceAtLevel's formula the LIFE row gives 2500, 3750 and 5625 at levels 1, 2 and 3.
    static const std::map<Upgrade, UpgradeDescription> catalogue = {
        {Upgrade::LIFE, Entry(Upgrade::LIFE, "icon-heart", "upgrade/life", 2500, 1.5f, 1.0f, 5, "+", "")},
        {Upgrade::INVINCIBLE_DURATION, Entry(Upgrade::INVINCIBLE_DURATION, "icon-shield-duration",
                                             "upgrade/shieldDuration", 250, 1.4f, 1.0775f, 10, "+", "s")},
        {Upgrade::INVINCIBLE_DELAY, Entry(Upgrade::INVINCIBLE_DELAY, "icon-shield-delay", "upgrade/shieldDelay", 250,
                                          1.4f, 1.0575f, 10, "-", "s")},
        {Upgrade::MAGNET_DURATION, Entry(Upgrade::MAGNET_DURATION, "icon-magnet-duration", "upgrade/magnetDuration",
                                         200, 1.4f, 1.075f, 10, "+", "s")},
        {Upgrade::MAGNET_DELAY,
         Entry(Upgrade::MAGNET_DELAY, "icon-magnet-delay", "upgrade/magnetDelay", 200, 1.4f, 1.0675f, 10, "-", "s")},
    };
    return catalogue;
}

} // namespace

std::vector<Upgrade> UpgradesManager::GetProperUpgrades(UpgradeType type) {
    if (type != UpgradeType::RUNNER) return {};
    // An upgrade added to the table must be listed here too, or the shop gets no row for it.
    return {Upgrade::LIFE, Upgrade::INVINCIBLE_DELAY, Upgrade::INVINCIBLE_DURATION, Upgrade::MAGNET_DELAY,
            Upgrade::MAGNET_DURATION};
}

float UpgradesManager::GetUpgradeInfluenceFactor(Upgrade upgrade) {
    const auto& c = Catalogue();
    const auto it = c.find(upgrade);
    return it == c.end() ? 0.0f : it->second.influenceFactor;
}

UpgradeDescription UpgradesManager::GetUpgradeDescription(Upgrade upgrade) {
    const auto& c = Catalogue();
    const auto it = c.find(upgrade);
    if (it != c.end()) return it->second;
    UpgradeDescription none;
    // The asked-for upgrade is kept, so the caller can still tell which lookup missed.
    none.upgrade = upgrade;
    none.price = {};
    none.expenseMeasureStat = Stat::RUNNER_EXPENSES;
    return none;
}

} // namespace tolvane
