#include "game/minigames/cave/TreasureUtils.h"

#include <algorithm>

namespace tolvane {

int64_t TreasureUtils::CountWealth(int64_t coins, int64_t diamonds) {
    return std::max<int64_t>(coins, 0) + int64_t(DIAMONDS_VALUE) * std::max<int64_t>(diamonds, 0);
}

int64_t TreasureUtils::CountNextWealth(int32_t verifyingLevel, int64_t previousWealth) {
    // The step is worked out in single precision and cut towards zero, as the level table was made.
    const float step = 2.0f * float(WEALTH_BASE) * float(verifyingLevel) / float(BASE);
    return previousWealth + int64_t(step);
}

WealthData TreasureUtils::CountPreviousWealth(int64_t wealth, int32_t verifyingLevel, int64_t previousWealth) {
    int32_t level = std::max(verifyingLevel, MIN_TREASURE_LEVEL);
    int64_t before = previousWealth;
    for (;;) {
        const int64_t end = level == MIN_TREASURE_LEVEL ? int64_t(WEALTH_BASE) : CountNextWealth(level, before);
        if (end >= wealth) return {level, wealth, end, before};
        if (level >= MAX_TREASURE_LEVEL) return {level, wealth, wealth, end};
        before = end;
        ++level;
    }
}

WealthData TreasureUtils::GetWealthData(int64_t coins, int64_t diamonds) {
    const int64_t wealth = CountWealth(coins, diamonds);
    // Level 1's ring runs to the end of level 2, so a new player sees it fill towards the next heap.
    if (wealth <= WEALTH_BASE) return {MIN_TREASURE_LEVEL, wealth, CountNextWealth(2, WEALTH_BASE), 0};
    return CountPreviousWealth(wealth, MIN_TREASURE_LEVEL, WEALTH_BASE);
}

} // namespace tolvane
