/*
 * Fills one slot on a tile with an obstacle and shifts the slot sideways to suit its type.
 * Generate empties the slot, lets the shared queue choose among the configured types, builds the
 * chosen prefab under the slot and keeps its collider. EnableCollider and DisableCollider act on
 * that collider and do nothing while the slot has none.
 */
#include "game/minigames/runner/RunnerObstacle.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/minigames/runner/ObstacleTypeQueue.h"
#include "game/minigames/runner/RunnerMotion.h"

#include <random>

namespace tolvane {

namespace {
// All slots share this generator, so the order in which they are generated decides what each one
// gets. The fixed seed starts the same sequence at each launch.
std::mt19937& Rng() {
    static std::mt19937 rng(4242u);
    return rng;
}
} // namespace

RunnerObstacle::~RunnerObstacle() = default;

void RunnerObstacle::Clear() {
    // Works on a copy, so destroying a child cannot disturb the loop.
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) world().Destroy(&child->gameObject());
    obstacleCollider = nullptr;
}

void RunnerObstacle::Generate(ObstacleTypeQueue& queue) {
    if (generated_) return;
    // Set before the draw, so a slot that ends up empty is not tried again; Clear leaves the flag
    // set.
    generated_ = true;
    Clear();
    std::vector<RunnerObstacleType> types;
    types.reserve(obstacleConfigs.size());
    // Keeps the order of obstacleConfigs, so the drawn index fits both lists.
    for (const RunnerObstacleConfig& c : obstacleConfigs) types.push_back(c.type);
    const auto index = queue.Draw(types, Rng());
    if (!index) return; // a slot without configurations stays empty
    engine::GameObject* made = world().Instantiate(obstacleConfigs[*index].prefab, &transform());
    if (!made) return;
    obstacleCollider = made->GetComponentInChildren<engine::Collider>(true);
    Place(obstacleConfigs[*index].type);
}

void RunnerObstacle::EnableCollider() {
    if (obstacleCollider) obstacleCollider->SetEnabled(true);
}

void RunnerObstacle::DisableCollider() {
    if (obstacleCollider) obstacleCollider->SetEnabled(false);
}

void RunnerObstacle::PlaceAt(float x) {
    glm::vec3 p = transform().localPosition();
    p.x = x;
    transform().SetLocalPosition(p);
}

void RunnerObstacle::Place(RunnerObstacleType type) {
    static constexpr float lanes[] = {0.0f, RunnerMotion::MAX_LEFT, RunnerMotion::MAX_RIGHT};
    switch (type) {
    case RunnerObstacleType::VERTICAL: PlaceAt(lanes[std::uniform_int_distribution<int>(0, 2)(Rng())]); break;
    case RunnerObstacleType::DOUBLE:
        // Half of the 1.6 lane distance: at 0.8 the block is centred between the middle and right
        // lanes.
        PlaceAt(std::uniform_int_distribution<int>(0, 1)(Rng()) == 0 ? -0.8f : 0.8f);
        break;
    default: PlaceAt(0.0f); break;
    }
}

} // namespace tolvane
