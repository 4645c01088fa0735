/*
 * Makes one campfire as a child of this object and removes it again, with the weak made_ telling
 * whether one is standing.
 */
#include "game/pet/DragonCampfire.h"

#include "engine/core/World.h"

namespace tolvane {

void DragonCampfire::Show() {
    // A repeated Show keeps the fire that already burns.
    if (made_.get() || campfirePrefab.empty()) return;
    engine::GameObject* fire = world().Instantiate(campfirePrefab, &transform());
    if (!fire) return;
    fire->transform().SetLocalPosition(campfirePosition);
    fire->transform().SetLocalScale(glm::vec3(1.0f));
    made_ = fire->Weak();
}

void DragonCampfire::Hide() {
    if (engine::GameObject* fire = made_.get()) world().Destroy(fire);
    made_ = {};
}

} // namespace tolvane
