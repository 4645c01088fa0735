#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WorldShape.h"

#include <cmath>

namespace engine {

void NavMeshSurface::Build() {
    const int w = std::max(1, static_cast<int>(std::ceil(areaSize.x / cellSize)));
    const int d = std::max(1, static_cast<int>(std::ceil(areaSize.y / cellSize)));
    auto grid = std::make_unique<NavGrid>(areaMin, cellSize, w, d);
    if (terrainHeight) grid->SetTerrain(terrainHeight, maxSlopeDegrees);
    for (Collider* c : world().FindObjectsOfType<Collider>()) {
        if (!c->isActiveAndEnabled() || c->isTrigger()) continue;
        if (c->attachedRigidbody()) continue; // things that move are not ground features
        if (c->GetComponentInParent<NavMeshAgent>(true)) continue; // nor the walkers themselves
        const int layer = c->gameObject().layer();
        if (!((obstacleLayers >> layer) & 1u)) continue;
        const Transform& t = c->transform();
        const WorldShape s = WorldShape::From(c->shape(), {t.position(), t.rotation(), t.lossyScale()});
        const float ground = terrainHeight ? terrainHeight(s.center.x, s.center.z) : 0.0f;
        // The ground itself (a terrain slab, a floor) is not an obstacle: only what stands up from it.
        if (s.boundsMax.y < ground + obstacleMinHeight) continue;
        if (s.boundsMin.y > ground + 2.5f * std::max(agentRadius, 1.0f) + 4.0f) continue; // high overhead: walk under
        if (s.isBox) {
            // Flat footprint of the box turned about the up axis.
            const glm::vec3 right = s.rotation * glm::vec3(1, 0, 0);
            const glm::vec3 up = s.rotation * glm::vec3(0, 1, 0);
            if (std::fabs(up.y) > 0.9f) {
                const float yaw = std::atan2(-right.z, right.x);
                grid->BlockBox(s.center, {s.half.x, s.half.z}, yaw, agentRadius);
            } else {
                // Tipped boxes: block their whole bounds.
                grid->BlockBox(s.center,
                               {(s.boundsMax.x - s.boundsMin.x) * 0.5f, (s.boundsMax.z - s.boundsMin.z) * 0.5f}, 0.0f,
                               agentRadius);
            }
        } else {
            // Spheres and capsules: the circle (or the line of circles) they stand on.
            const glm::vec3 seg = s.b - s.a;
            const int steps = std::max(
                1, static_cast<int>(std::ceil(std::sqrt(seg.x * seg.x + seg.z * seg.z) / std::max(cellSize, 0.1f))));
            for (int i = 0; i <= steps; ++i)
                grid->BlockCircle(s.a + seg * (static_cast<float>(i) / steps), s.radius, agentRadius);
        }
    }
    if (blocked)
        for (int z = 0; z < grid->Depth(); ++z)
            for (int x = 0; x < grid->Width(); ++x) {
                const glm::vec3 c = grid->CellCenter({x, z});
                if (blocked(c.x, c.z)) grid->SetWalkable({x, z}, false);
            }
    grid->Finish();
    pathfinder_.reset();
    grid_ = std::move(grid);
    pathfinder_ = std::make_unique<NavPathfinder>(*grid_);
    ++generation_;
}

} // namespace engine
