/*
 * Draws a random configuration for an obstacle slot; with two types queued it redraws until the
 * oldest is avoided, then starts the queue again from the result.
 */
#include "game/minigames/runner/ObstacleTypeQueue.h"

#include <algorithm>

namespace tolvane {

std::optional<size_t> ObstacleTypeQueue::Draw(std::span<const RunnerObstacleType> types, std::mt19937& rng) {
    if (types.empty()) return std::nullopt;
    std::uniform_int_distribution<size_t> pick(0, types.size() - 1);
    size_t index = pick(rng);
    if (queue_.size() >= 2) {
        const RunnerObstacleType oldest = queue_.front();
        // With no other type on offer, the redraw loop would never end.
        const bool another = std::any_of(types.begin(), types.end(), [&](RunnerObstacleType t) { return t != oldest; });
        while (another && types[index] == oldest) index = pick(rng);
        queue_.clear();
    }
    queue_.push_back(types[index]);
    return index;
}

} // namespace tolvane
