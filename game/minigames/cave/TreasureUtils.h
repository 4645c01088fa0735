#pragma once
#include "game/minigames/cave/WealthData.h"

#include <cstdint>

namespace tolvane {

// The cave's wealth arithmetic: coins plus fifty per diamond, cut into treasure levels that grow
// longer the higher they go (level L of 2 or more spans 2000 * L / 6 coins).
class TreasureUtils {
public:
    static constexpr int32_t MIN_TREASURE_LEVEL = 1;
    static constexpr int32_t DIAMONDS_VALUE = 50;
    static constexpr int32_t WEALTH_BASE = 1000;
    static constexpr int32_t BASE = 6;
    // The search stops here: a wealth beyond the end of this level shows it with a full ring. No
    // wallet reaches it (the largest, 51 times the 32-bit limit, is about level 25 700).
    static constexpr int32_t MAX_TREASURE_LEVEL = 100000;

    // Negative amounts (a damaged store) count as nothing.
    static int64_t CountWealth(int64_t coins, int64_t diamonds);
    // The end of verifyingLevel, given the end of the level before it.
    static int64_t CountNextWealth(int32_t verifyingLevel, int64_t previousWealth);
    // The first level from verifyingLevel on whose end reaches the wealth; previousWealth is the end of
    // the level before verifyingLevel.
    static WealthData CountPreviousWealth(int64_t wealth, int32_t verifyingLevel, int64_t previousWealth);
    static WealthData GetWealthData(int64_t coins, int64_t diamonds);
};

} // namespace tolvane
