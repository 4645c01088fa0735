/*
 * Creates the particle template, unrotated, at the animated object's position when the state is
 * entered; without an owner or a template name it does nothing.
 */
#include "game/pet/FlyingUpEffect.h"

#include "engine/anim/AnimatorRuntime.h"
#include "engine/core/World.h"

namespace tolvane {

void FlyingUpEffect::OnStateEnter(engine::AnimatorRuntime& animator, const engine::AnimatorStateInfo&) {
    engine::GameObject* owner = animator.Owner();
    if (!owner || particleEffect.empty()) return;
    owner->world().Instantiate(particleEffect, owner->transform().position(), glm::quat(1, 0, 0, 0));
}

} // namespace tolvane
