/*
 * Places the object at the dragon plus a shift along the world axes, so the shift does not turn
 * with the dragon although the rotation is copied.
 */
#include "game/pet/FollowDragon.h"

#include "engine/core/World.h"
#include "game/pet/DragonLookup.h"

namespace tolvane {

void FollowDragon::Start() { dragon_ = DragonLookup::Find(world()); }

void FollowDragon::LateUpdate() {
    engine::GameObject* d = dragon_.get();
    if (!d) return;
    transform().SetPositionAndRotation(d->transform().position() + glm::vec3(xShift, yShift, zShift),
                                       d->transform().rotation());
}

} // namespace tolvane
