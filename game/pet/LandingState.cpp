/*
 * Spawns the landing effect, unrotated, at the animator owner's position on leaving the state;
 * without an owner or template name it does nothing.
 */
#include "game/pet/LandingState.h"

#include "engine/anim/AnimatorRuntime.h"
#include "engine/core/World.h"

namespace tolvane {

void LandingState::OnStateExit(engine::AnimatorRuntime& animator, const engine::AnimatorStateInfo&) {
    engine::GameObject* owner = animator.Owner();
    if (!owner || landingFx.empty()) return;
    owner->world().Instantiate(landingFx, owner->transform().position(), glm::quat(1, 0, 0, 0));
}

} // namespace tolvane
