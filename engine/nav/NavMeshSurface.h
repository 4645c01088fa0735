#pragma once
#include "engine/core/Component.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPathfinder.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// The walkable ground of a scene for its agents: a grid over an area of the x-z plane, shaped by the
// terrain's heights and by the scene's fixed solids on the obstacle layers. Build once the scene stands.
class NavMeshSurface : public Component {
public:
    glm::vec2 areaMin{0.0f, 0.0f}; // x, z
    glm::vec2 areaSize{100.0f, 100.0f}; // x, z
    float cellSize = 1.0f;
    float agentRadius = 0.5f; // obstacles grow by this much
    float maxSlopeDegrees = 45.0f;
    uint32_t obstacleLayers = 0xFFFFFFFFu;
    float obstacleMinHeight = 0.3f; // solids lower than this above the ground (flat decor) do not block
    NavGrid::HeightSampler terrainHeight; // optional; flat ground at y = 0 without it
    // Optional: ground that is no place to walk although nothing stands on it (water), by cell centre.
    std::function<bool(float x, float z)> blocked;

    // (Re)builds the grid from the colliders present now: every enabled, non-trigger collider on a
    // non-moving object (no rigid body) on the obstacle layers blocks its footprint.
    void Build();
    bool built() const { return grid_ != nullptr; }
    NavGrid* grid() { return grid_.get(); }
    NavPathfinder* pathfinder() { return pathfinder_.get(); }
    // Bumped by each Build, so agents know to re-plan.
    uint32_t generation() const { return generation_; }

private:
    std::unique_ptr<NavGrid> grid_;
    std::unique_ptr<NavPathfinder> pathfinder_;
    uint32_t generation_ = 0;
};

} // namespace engine
