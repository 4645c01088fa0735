/*
 * Finds where a ray meets the sampled ground by marching along it in steps of 0.5, then halving
 * the step in which it went below.
 */
#include "game/pet/TerrainHeight.h"

#include "engine/core/World.h"
#include "game/core/Tags.h"

namespace tolvane {

std::optional<glm::vec3> TerrainHeight::Raycast(const engine::Ray& ray, float maxDistance) const {
    if (!(maxDistance > 0.0f)) return std::nullopt;
    auto above = [this](const glm::vec3& p) { return p.y - HeightAt(p.x, p.z); };
    const float step = 0.5f;
    float t0 = 0.0f;
    float d0 = above(ray.At(0.0f));
    if (d0 <= 0.0f) return ray.At(0.0f);
    for (float t1 = step;; t1 += step) {
        // The last step is shortened to end exactly at maxDistance, so the ray is tested right up
        // to its limit.
        if (t1 > maxDistance) t1 = maxDistance;
        const float d1 = above(ray.At(t1));
        if (d1 <= 0.0f) {
            // Refine between the last point above and the first below.
            float lo = t0, hi = t1;
            // Twenty halvings shrink a step of 0.5 to about 0.0000005; hi stays the end that is at
            // or below the ground.
            for (int i = 0; i < 20; ++i) {
                const float mid = 0.5f * (lo + hi);
                (above(ray.At(mid)) > 0.0f ? lo : hi) = mid;
            }
            const glm::vec3 p = ray.At(hi);
            return glm::vec3(p.x, HeightAt(p.x, p.z), p.z);
        }
        if (t1 >= maxDistance) return std::nullopt;
        t0 = t1;
        d0 = d1;
    }
}

TerrainHeight* TerrainHeight::Find(engine::World& world) {
    engine::GameObject* o = world.FindWithTag(Tags::TERRAIN);
    return o ? o->GetComponent<TerrainHeight>() : nullptr;
}

} // namespace tolvane
