/*
 * Turns a finished run's score, coins and items into the numbers worth keeping, then writes them
 * to the statistics and the dragon. Of only computes and touches no storage; Record does the
 * writing.
 */
#include "game/minigames/runner/RunOutcome.h"

#include "game/pet/DragonMemory.h"
#include "game/progression/StatsMemory.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {
int32_t Truncate(float v) {
    if (!std::isfinite(v) || v <= 0.0f) return 0;
    // This is the largest float below 2^31; casting a larger one to int32_t would be undefined.
    if (v >= 2147483520.0f) return INT32_MAX;
    return static_cast<int32_t>(v);
}
} // namespace

RunOutcome RunOutcome::Of(float score, int difficultyLevel, int32_t coins, const std::map<Resource, int32_t>& collected,
                          int32_t lastBest) {
    RunOutcome o;
    o.finalScore = Truncate(score * (1.0f + 0.1f * static_cast<float>(difficultyLevel)));
    o.distance = Truncate(score);
    // A distance of 1000 gives 4 + 1 = 5; from 3750 on the result stays at 16.
    o.happiness = std::min(static_cast<float>(o.distance) / 250.0f, 15.0f) + 1.0f;
    o.collectedCoins = coins;
    for (const auto& [resource, count] : collected)
        if (resource != Resource::RUNNER_COIN) o.collectedResources += count;
    // Equalling the old best does not count as a new one.
    o.newBest = o.finalScore > lastBest;
    return o;
}

void RunOutcome::Record() const {
    if (newBest) StatsMemory::SetStat(Stat::RUNNER_SCORE, finalScore);
    StatsMemory::IncrementStat(Stat::RUNNER_DISTANCE, distance);
    StatsMemory::IncrementStat(Stat::RUNNER_COLLECTED_COINS, collectedCoins);
    StatsMemory::IncrementStat(Stat::RUNNER_COLLECTED_RESOURCES, collectedResources);
    StatsMemory::IncrementStat(Stat::RUNNER_OVERALL_RUNS, 1);
    DragonMemory::updateHappiness(happiness);
}

} // namespace tolvane
