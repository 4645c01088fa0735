#pragma once
#include "game/minigames/runner/Movement.h"

#include <string_view>

namespace tolvane {

// When touching an obstacle costs a life: a high bar unless sliding, a low hurdle unless
// flying up, a solid block only when met head on.
class RunnerHitRules {
public:
    // A trigger volume tagged `tag` entered while `movement` is in progress.
    static bool IsTriggerHit(std::string_view tag, Movement movement);
    // The controller touching a solid "RunnerObstacle" at z `contactZ`: a hit only ahead of the runner,
    // where the capsule's front (within its skin) meets it; side and top contacts are not hits.
    static bool IsContactHit(float contactZ, float runnerZ, float radius, float skin);
};

} // namespace tolvane
