/*
 * Stores each upgrade's level under its own key; reads are clamped, so a damaged or outdated value
 * never leaves the allowed range.
 */
#include "game/minigames/runner/UpgradesMemory.h"

#include "game/core/TLMemory.h"
#include "game/minigames/runner/UpgradesManager.h"

#include <algorithm>

namespace tolvane {

namespace {
int MaxLevel(Upgrade upgrade) {
    // At least 1 even for an upgrade without an entry, because std::clamp needs its upper bound
    // not to lie below the lower.
    return std::max(UpgradesMemory::DEFAULT_LEVEL, UpgradesManager::GetUpgradeDescription(upgrade).maxLevel);
}
} // namespace

std::string UpgradesMemory::Key(Upgrade upgrade) {
    return std::string(UPGRADE_MEM) + std::string(UpgradeName(upgrade));
}

int UpgradesMemory::GetUpgradeLevel(Upgrade upgrade) {
    return std::clamp(TLMemory::getInt(Key(upgrade), DEFAULT_LEVEL), DEFAULT_LEVEL, MaxLevel(upgrade));
}

void UpgradesMemory::LevelUpUpgrade(Upgrade upgrade) {
    // At a maximum of 10, min(11, 10) writes 10 again.
    TLMemory::setInt(Key(upgrade), std::min(GetUpgradeLevel(upgrade) + 1, MaxLevel(upgrade)));
}

void UpgradesMemory::Destroy(Upgrade upgrade) {
    TLMemory::deleteKey(Key(upgrade));
    TLMemory::flush();
}

void UpgradesMemory::Reset() {
    for (Upgrade u : kAllUpgrades) TLMemory::deleteKey(Key(u));
    TLMemory::flush();
}

} // namespace tolvane
