/*
 * Decides from tags, movement and positions alone whether a touch hurts.
 */
#include "game/minigames/runner/RunnerHitRules.h"

#include "game/minigames/runner/RunnerTags.h"

namespace tolvane {

bool RunnerHitRules::IsTriggerHit(std::string_view tag, Movement movement) {
    if (tag == RunnerTags::HIGH_OBSTACLE) return movement != Movement::Down;
    if (tag == RunnerTags::LOW_OBSTACLE) return movement != Movement::Up;
    return false;
}

bool RunnerHitRules::IsContactHit(float contactZ, float runnerZ, float radius, float skin) {
    // With the runner at z 10, radius 0.5 and skin 0.1, only contacts beyond z 10.4 count.
    return contactZ + skin > runnerZ + radius;
}

} // namespace tolvane
