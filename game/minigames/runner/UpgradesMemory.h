#pragma once
#include "game/minigames/runner/Upgrade.h"

#include <string>
#include <string_view>

namespace tolvane {

// The bought level of each upgrade, 1 (nothing bought) to the upgrade's maximum.
class UpgradesMemory {
public:
    static constexpr std::string_view UPGRADE_MEM = "Upgrades-XXX-upgrade-mem-";
    static constexpr int DEFAULT_LEVEL = 1;

    // The stored level, kept inside 1..maximum whatever the store holds.
    static int GetUpgradeLevel(Upgrade upgrade);
    // One level more (never past the maximum), saved at once.
    static void LevelUpUpgrade(Upgrade upgrade);
    static void Destroy(Upgrade upgrade);
    // Every upgrade back to level 1.
    static void Reset();
    static std::string Key(Upgrade upgrade);
};

} // namespace tolvane
