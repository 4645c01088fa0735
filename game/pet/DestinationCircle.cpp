/*
 * Times how long the walk marker has existed and stops the dragon's walk animation on contact.
 * Clearing WALK is also the signal: DragonController::Update takes the lowered flag as arrival and
 * finishes the walk.
 */
#include "game/pet/DestinationCircle.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/pet/Animations.h"
#include "game/pet/DragonLookup.h"

namespace tolvane {

// Real time, counted from creation, is what CanBeDismissed compares with.
void DestinationCircle::Awake() { madeAt_ = engine::Time::realtimeSinceStartup(); }

bool DestinationCircle::CanBeDismissed() const {
    return engine::Time::realtimeSinceStartup() - madeAt_ > DISMISS_AFTER_SECONDS;
}

void DestinationCircle::OnDragonContact() {
    engine::GameObject* dragon = world().FindWithTag(Tags::DRAGON);
    if (auto* a = dragon ? dragon->GetComponentInChildren<engine::Animator>() : nullptr)
        a->SetBool(Animations::WALK, false);
}

void DestinationCircle::OnTriggerEnter(engine::Collider& other) {
    // Other objects entering the trigger leave the walk alone.
    if (DragonLookup::DragonOf(other.gameObject())) OnDragonContact();
}

} // namespace tolvane
