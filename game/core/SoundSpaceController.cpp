/*
 * Passes trigger events on only for colliders tagged Tags::DRAGON, so other objects crossing the
 * zone leave the sound space unchanged.
 */
#include "game/core/SoundSpaceController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace tolvane {

void SoundSpaceController::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(Tags::DRAGON)) OnDragonEnter();
}

void SoundSpaceController::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(Tags::DRAGON)) OnDragonExit();
}

} // namespace tolvane
