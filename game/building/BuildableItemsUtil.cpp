/*
 * Works out build times, prices, time left and the diamond cost of finishing at once. The
 * functions that take plain values do the arithmetic, while those that take a slot first fetch its
 * level and start time from ItemsToBuildManager and the current time from GameClock. Level 0 means
 * nothing is built yet and uses the table's numbers as they are.
 */
#include "game/building/BuildableItemsUtil.h"

#include "game/building/ItemsToBuildManager.h"
#include "game/core/GameClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {

int64_t BuildableItemsUtil::ScaleByLevel(float factor, int64_t value, int32_t level) {
    // Each product is stored to a float before the next, so no compiler fuses them into one
    // rounding: 1.3 × 750 is 974.99994 in float and floors to 974, as the catalogue's prices do.
    volatile float first = factor * static_cast<float>(value);
    volatile float product = first * static_cast<float>(level);
    const float floored = std::floor(static_cast<float>(product));
    // A NaN product, such as an infinite factor times 0, counts as 0.
    if (std::isnan(floored)) return 0;
    // Casting a float outside the int64_t range is undefined, so the result is capped at 9.2e18,
    // just below 2^63.
    if (floored >= 9.2e18f) return std::numeric_limits<int64_t>::max();
    if (floored <= -9.2e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(floored);
}

int64_t BuildableItemsUtil::TimeToBuildAtLevel(const BuildableItemRequirements& requirements, int32_t level) {
    if (level <= 0) return requirements.timeToBuildInSeconds;
    return ScaleByLevel(requirements.levelUpFactor, requirements.timeToBuildInSeconds, level);
}

std::vector<ResourceRequirement> BuildableItemsUtil::PriceAtLevel(const BuildableItemRequirements& requirements,
                                                                  int32_t level) {
    std::vector<ResourceRequirement> price;
    for (const ResourceRequirement& r : requirements.Resources()) {
        int64_t q = level <= 0 ? r.quantity : ScaleByLevel(requirements.levelUpFactor, r.quantity, level);
        // Scaled amounts can outgrow the 32-bit quantity; clamping first keeps the cast from
        // wrapping.
        q = std::clamp<int64_t>(q, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        price.push_back({r.resource, static_cast<int32_t>(q)});
    }
    return price;
}

int64_t BuildableItemsUtil::RemainingSeconds(int64_t totalSeconds, int64_t startMs, int64_t nowMs) {
    // A clock set back still counts one millisecond, so the remaining time never exceeds the total.
    const int64_t elapsed = std::max<int64_t>(1, nowMs - startMs);
    // Part seconds are dropped from the elapsed time: of 60 seconds, 59999 ms leaves 1 and 60000
    // ms leaves 0.
    const int64_t remaining = totalSeconds - elapsed / 1000;
    return remaining < 0 ? 0 : remaining;
}

int64_t BuildableItemsUtil::GetTimeToBuild(const BuildableItemRequirements& requirements, BuildableItemIds slot) {
    const int64_t total = TimeToBuildAtLevel(requirements, ItemsToBuildManager::GetItemLevel(slot));
    return RemainingSeconds(total, ItemsToBuildManager::GetStartBuildingTime(slot), GameClock::GetTime());
}

int32_t BuildableItemsUtil::GetDiamondsRequiredToInstantBuild(const BuildableItemRequirements& requirements,
                                                              BuildableItemIds slot) {
    return GetDiamondsRequiredToInstantBuild(GetTimeToBuild(requirements, slot));
}

int32_t BuildableItemsUtil::GetDiamondsRequiredToInstantBuild(int64_t timeToBuild) {
    // The least price is one diamond, even with no time left.
    if (timeToBuild - TIME_PER_DIAMOND_IN_SECONDS < 1) return 1;
    // Counts whole blocks of 900 seconds: 1799 seconds cost 1 + 899 / 900 = 1 diamond, 1800 cost 2
    // and 3600 cost 4.
    const int64_t n = 1 + (timeToBuild - TIME_PER_DIAMOND_IN_SECONDS) / TIME_PER_DIAMOND_IN_SECONDS;
    return static_cast<int32_t>(std::min<int64_t>(n, std::numeric_limits<int32_t>::max()));
}

} // namespace tolvane
