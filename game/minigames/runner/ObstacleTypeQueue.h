#pragma once
#include "game/minigames/runner/RunnerObstacleType.h"

#include <deque>
#include <optional>
#include <random>
#include <span>

namespace tolvane {

// The recent obstacle types shared by every slot of a course, so the course does not keep
// repeating one kind: once two types are queued, the next slot avoids the oldest of them.
class ObstacleTypeQueue {
public:
    // The index of the configuration a slot offering `types` takes, drawn with `rng`; none for
    // a slot without configurations. A redraw happens only when another type is on offer.
    std::optional<size_t> Draw(std::span<const RunnerObstacleType> types, std::mt19937& rng);

    const std::deque<RunnerObstacleType>& queued() const { return queue_; }
    void Clear() { queue_.clear(); }

private:
    std::deque<RunnerObstacleType> queue_;
};

} // namespace tolvane
