/*
 * Turns the item until the dragon touches it, then pays it out and removes it. Collect does
 * everything in one pass, and the object may outlive it for the length of the sound, so the
 * collected flag, the disabled collider and the tiny scale make it count as gone meanwhile.
 */
#include "game/minigames/explorer/Collectible.h"

#include "engine/core/Time.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/FeedbackSound.h"
#include "game/economy/Granter.h"
#include "game/minigames/explorer/ExplorerGameController.h"
#include "game/pet/DragonLookup.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace tolvane {

void Collectible::Update() {
    // A slow turn and bob catch the eye.
    spin_ += engine::Time::deltaTime();
    transform().SetLocalEulerAngles(glm::vec3(0.0f, spin_ * 70.0f, 0.0f));
}

void Collectible::OnTriggerEnter(engine::Collider& other) {
    if (DragonLookup::DragonOf(other.gameObject())) Collect();
}

void Collectible::Collect() {
    // Collect is public and the object can linger, so a second call must not pay again.
    if (collected_) return;
    collected_ = true;
    // Paid twice over on purpose: once into the wallet, once into the haul of this exploration.
    Granter::grantResource(resource, quantity);
    ExplorerGameController::AddResource(resource, quantity);
    FeedbackSound* s = FeedbackSound::Find(world());
    if (s) s->Play(collectSound);
    if (engine::Templates::Has(COLLECT_EFFECT))
        world().Instantiate(COLLECT_EFFECT, transform().position(), transform().rotation());
    if (auto* c = GetComponent<engine::Collider>()) c->SetEnabled(false);
    // Waits for the clip to end when there is something to play it; otherwise the delay is zero.
    world().Destroy(&gameObject(), s ? FeedbackSound::ClipLength(collectSound) : 0.0f);
    // Shrunk to a hundredth rather than destroyed, so it is practically out of sight while the
    // sound plays.
    gameObject().transform().SetLocalScale(glm::vec3(0.01f));
}

} // namespace tolvane
