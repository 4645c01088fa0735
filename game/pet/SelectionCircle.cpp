/*
 * Looks the dragon up once at the start, then in each late update moves to 0.1 above its position.
 */
#include "game/pet/SelectionCircle.h"

#include "engine/core/World.h"
#include "game/pet/DragonLookup.h"

namespace tolvane {

void SelectionCircle::Start() { dragon_ = DragonLookup::Find(world()); }

void SelectionCircle::LateUpdate() {
    if (engine::GameObject* d = dragon_.get())
        transform().SetPosition(d->transform().position() + glm::vec3(0, 0.1f, 0));
}

} // namespace tolvane
