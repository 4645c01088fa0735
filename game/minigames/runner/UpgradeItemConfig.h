#pragma once
#include "game/minigames/runner/UpgradeDescription.h"

#include <string>

namespace tolvane {

// What one row of the upgrades shop shows: the catalogue entry with its title already translated.
struct UpgradeItemConfig {
    Upgrade upgrade = Upgrade::LIFE;
    UpgradeType upgradeType = UpgradeType::RUNNER;
    Stat expenseMeasureStat = Stat::RUNNER_EXPENSES;
    ResourceRequirement price{};
    std::string icon;
    std::string title;
    std::string influence;
    float priceFactor = 0.0f;
    float influenceFactor = 0.0f;
    int maxLevel = 0;
    std::string influenceSign;
    std::string influenceUnit;

    static UpgradeItemConfig From(const UpgradeDescription& d, std::string translatedTitle);
};

} // namespace tolvane
