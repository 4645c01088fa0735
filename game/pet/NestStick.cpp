#include "game/pet/NestStick.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/pet/DragonLookup.h"

namespace tolvane {

void NestStick::Collect(bool tapped) {
    if (collecting_) return;
    collecting_ = true;
    if (tapped && !collectStickFlare.empty())
        world().Instantiate(collectStickFlare, transform().position(), glm::quat(1, 0, 0, 0));
    // The stick goes when its sound has played.
    Invoke(
        "Remove", [this] { world().Destroy(gameObject()); }, collectStickLength);
}

void NestStick::Update() {
    if (!collecting_) return;
    // Shrinks by 60% of its size per second until it is removed.
    transform().SetLocalScale(transform().localScale() * (1.0f - 0.6f * engine::Time::deltaTime()));
}

void NestStick::OnTriggerEnter(engine::Collider& other) {
    if (DragonLookup::DragonOf(other.gameObject())) Collect(false);
}

} // namespace tolvane
