#pragma once
#include "game/minigames/runner/UpgradeDescription.h"

#include <vector>

namespace tolvane {

// The catalogue of upgrades, built once on first use.
class UpgradesManager {
public:
    // The upgrades of a type in the shop's order: life, then each power-up's cool-down before its duration.
    static std::vector<Upgrade> GetProperUpgrades(UpgradeType type);
    static float GetUpgradeInfluenceFactor(Upgrade upgrade);
    // The entry, or an all-empty description for a value that is no upgrade.
    static UpgradeDescription GetUpgradeDescription(Upgrade upgrade);
};

} // namespace tolvane
