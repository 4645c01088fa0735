#pragma once
#include "engine/core/Component.h"

#include <vector>

namespace tolvane {

class ObstacleTypeQueue;
class RunnerCollectible;
class RunnerObstacle;

// A piece of track, 15 units long: knows its obstacle slots and collectibles, so the course can
// switch them all without searching the scene.
class RunnerTile : public engine::Component {
public:
    // Makes the obstacles and the items once, when the tile is first made (before the run).
    void Prepare(ObstacleTypeQueue& queue);
    void SetObstacles(bool on);
    // An obstacle put on the tile after it was made (a scenario's test piece).
    void AddObstacle(RunnerObstacle& obstacle) { obstacles_.push_back(&obstacle); }
    void SetMagnet(bool on);

    const std::vector<RunnerObstacle*>& obstacles() const { return obstacles_; }
    const std::vector<RunnerCollectible*>& collectibles() const { return collectibles_; }

private:
    std::vector<RunnerObstacle*> obstacles_;
    std::vector<RunnerCollectible*> collectibles_;
    bool prepared_ = false;
};

} // namespace tolvane
