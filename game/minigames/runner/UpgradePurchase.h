#pragma once
#include "game/minigames/runner/Upgrade.h"

#include <cstdint>

namespace tolvane {

// Buying the next level of an upgrade with the player's runner coins.
class UpgradePurchase {
public:
    enum class Result { AT_MAX, NOT_ENOUGH, BOUGHT };

    // The price of the next level, or 0 at the maximum.
    static int32_t NextPrice(Upgrade upgrade);
    static bool AtMax(Upgrade upgrade);
    // Pays the next level's price, levels the upgrade up and counts what was paid.
    static Result Buy(Upgrade upgrade);
};

} // namespace tolvane
