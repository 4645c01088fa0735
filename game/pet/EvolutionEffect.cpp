/*
 * Copies the dragon's position and rotation in LateUpdate, after the frame's ordinary updates;
 * without a dragon it stays put.
 */
#include "game/pet/EvolutionEffect.h"

#include "engine/core/World.h"
#include "game/pet/DragonLookup.h"

namespace tolvane {

void EvolutionEffect::Start() { dragon_ = DragonLookup::Find(world()); }

void EvolutionEffect::LateUpdate() {
    if (engine::GameObject* d = dragon_.get())
        transform().SetPositionAndRotation(d->transform().position(), d->transform().rotation());
}

} // namespace tolvane
