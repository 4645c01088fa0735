#pragma once
#include "engine/core/Component.h"
#include "game/minigames/runner/RunnerObstacleType.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
}

namespace tolvane {

class ObstacleTypeQueue;

// One kind of obstacle a slot may hold and the template that makes it.
struct RunnerObstacleConfig {
    RunnerObstacleType type = RunnerObstacleType::VERTICAL;
    std::string prefab;
};

// An obstacle slot on a tile: picks its obstacle once, avoiding the course's oldest recent type,
// and switches its collider off and on for the grace period and the shield.
class RunnerObstacle : public engine::Component {
public:
    engine::Collider* obstacleCollider = nullptr;
    std::vector<RunnerObstacleConfig> obstacleConfigs;

    ~RunnerObstacle() override;
    void Generate(ObstacleTypeQueue& queue);
    void Clear();
    void EnableCollider();
    void DisableCollider();
    bool Generated() const { return generated_; }

protected:
    // Where the slot stands once its obstacle is made: a one-lane block in a random lane, a two-lane
    // block on one side, a bar or a hurdle across the middle.
    virtual void Place(RunnerObstacleType type);
    void PlaceAt(float x);

private:
    bool generated_ = false;
};

// A slot for a one-lane block: it stands in the left, middle or right lane.
class VerticalObstacle : public RunnerObstacle {
protected:
    void Place(RunnerObstacleType) override { RunnerObstacle::Place(RunnerObstacleType::VERTICAL); }
};

// A slot for a two-lane block: it covers the left two lanes or the right two.
class DoubleVerticalObstacle : public RunnerObstacle {
protected:
    void Place(RunnerObstacleType) override { RunnerObstacle::Place(RunnerObstacleType::DOUBLE); }
};

} // namespace tolvane
