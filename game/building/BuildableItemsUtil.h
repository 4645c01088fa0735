#pragma once
#include "game/building/BuildableItemIds.h"
#include "game/building/BuildableItemRequirements.h"

#include <cstdint>
#include <vector>

namespace tolvane {

// The construction clock and prices: what a level costs, how long a construction has left,
// and how many diamonds finish it at once.
class BuildableItemsUtil {
public:
    static constexpr int32_t TIME_PER_DIAMOND_IN_SECONDS = 900;

    // floor(factor × value × level), multiplied in single precision from left to right with
    // each product rounded to float (never fused), then truncated to an integer.
    static int64_t ScaleByLevel(float factor, int64_t value, int32_t level);
    // The construction time of the next build from `level`: the table's time at level 0, scaled after.
    static int64_t TimeToBuildAtLevel(const BuildableItemRequirements& requirements, int32_t level);
    // The price of the next build from `level`, in the table's order.
    static std::vector<ResourceRequirement> PriceAtLevel(const BuildableItemRequirements& requirements, int32_t level);

    // Remaining seconds of the slot's construction (0 when none runs), from the wall clock.
    static int64_t GetTimeToBuild(const BuildableItemRequirements& requirements, BuildableItemIds slot);
    // The same for given values: total seconds, start and now in milliseconds.
    static int64_t RemainingSeconds(int64_t totalSeconds, int64_t startMs, int64_t nowMs);
    static int32_t GetDiamondsRequiredToInstantBuild(const BuildableItemRequirements& requirements,
                                                     BuildableItemIds slot);
    static int32_t GetDiamondsRequiredToInstantBuild(int64_t timeToBuild);
};

} // namespace tolvane
