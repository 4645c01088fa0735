#pragma once
#include "game/economy/ResourceRequirement.h"
#include "game/minigames/runner/Upgrade.h"
#include "game/progression/Stat.h"

#include <string>

namespace tolvane {

// One upgrade of the catalogue: what it costs at level 1, how the price and the effect grow
// with the level, how far it goes and how the shop labels its step.
struct UpgradeDescription {
    Upgrade upgrade = Upgrade::LIFE;
    UpgradeType upgradeType = UpgradeType::RUNNER;
    Stat expenseMeasureStat = Stat::RUNNER_EXPENSES;
    ResourceRequirement price{};
    std::string icon;
    std::string title; // translation key; empty for "no such upgrade"
    float priceFactor = 0.0f;
    float influenceFactor = 0.0f;
    int maxLevel = 0;
    std::string influenceSign;
    std::string influenceUnit;
};

} // namespace tolvane
