#pragma once
#include "game/economy/Resource.h"

#include <cstdint>
#include <map>

namespace tolvane {

// What the end of a run adds up to: the final score with its difficulty bonus, the distance
// (the score without it), the dragon's happiness and the counters the run feeds.
struct RunOutcome {
    int32_t finalScore = 0;
    int32_t distance = 0;
    float happiness = 0.0f;
    int32_t collectedCoins = 0;
    int32_t collectedResources = 0; // everything but the runner's coins
    bool newBest = false;

    static RunOutcome Of(float score, int difficultyLevel, int32_t coins, const std::map<Resource, int32_t>& collected,
                         int32_t lastBest);
    // Writes the run to the statistics and the dragon: best score, distance, coins, items, runs, happiness.
    void Record() const;
};

} // namespace tolvane
