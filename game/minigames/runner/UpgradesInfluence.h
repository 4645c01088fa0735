#pragma once
#include "game/minigames/runner/Upgrade.h"

#include <cstdint>
#include <string>

namespace tolvane {

// What an upgrade's stored level is worth (lives, seconds of a power-up, seconds of its
// cool-down), what the next level costs, and how the shop writes the next step.
class UpgradesInfluence {
public:
    // The value at the stored level: lives for LIFE, seconds for the rest, 0 for no upgrade.
    static float GetUpgradeValue(Upgrade upgrade, float influenceFactor);
    // The step the next level adds, as the shop shows it: "+1", "+0.167 s", "-1.216 s".
    static std::string GetInfluenceDescription(Upgrade upgrade, float influenceFactor);
    // basePrice × factor^(level − 1) in single precision, rounded half to even.
    static int32_t PriceAtLevel(int32_t basePrice, int level, float factor);
    // At most three decimals, no trailing zeros, in the player's language.
    static std::string GetValueString(float value);
    static float ValueAtLevel(float baseValue, int level, float factor);
    static float GetInfluenceDifference(float defaultValue, int level, float factor);
    static int GetInfluence(Upgrade upgrade);
    // A cool-down of `base` seconds at `level`: shorter by each step the shop announced.
    static float DelayAtLevel(float base, int level, float factor);
};

} // namespace tolvane
