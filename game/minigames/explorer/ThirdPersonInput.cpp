/*
 * Moves the controlled object by joystick and buttons, walking or flying. Update reads the input
 * and passes it to Move, which takes its directions from the camera, tests the next place with
 * Blocked and sets the height from FloorBelow. StartFlying and StopFlying switch flying_, the
 * animator and the height together, then SetUsable shows the buttons that fit the new state.
 */
#include "game/minigames/explorer/ThirdPersonInput.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/Button.h"
#include "game/core/Joystick.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/pet/Animations.h"
#include "game/pet/DragonLookup.h"
#include "game/pet/DragonMover.h"
#include "game/pet/TerrainHeight.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace tolvane {

void ThirdPersonInput::Start() {
    flying_ = false;
    SetUsable();
    if (stopFlying) stopFlying->active = false;
}

void ThirdPersonInput::SetUsable() {
    if (flyUpFixedButton) flyUpFixedButton->active = flying_;
    if (flyDownFixedButton) flyDownFixedButton->active = flying_;
    if (startFlying) startFlying->active = !flying_;
    // Only hides the landing button; in flight Move decides by height whether it shows.
    if (stopFlying && !flying_) stopFlying->active = false;
}

void ThirdPersonInput::StartFlying() {
    if (flying_) return;
    flying_ = true;
    if (engine::Animator* a = dragonAnimator.get()) {
        a->SetTrigger(Animations::flyHash);
        a->SetBool(Animations::FLY_FLAG, true);
    }
    glm::vec3 p = transform().position();
    // Lifts the dragon to the least flying height at once, but never lowers it.
    p.y = std::max(p.y, FloorBelow(p) + MIN_CLEARANCE);
    transform().SetPosition(p);
    SetUsable();
    if (stopFlying) stopFlying->active = true;
}

void ThirdPersonInput::StopFlying() {
    if (!flying_) return;
    flying_ = false;
    if (engine::Animator* a = dragonAnimator.get()) {
        a->SetBool(Animations::FLY_FLAG, false);
        a->SetTrigger(Animations::landHash);
    }
    glm::vec3 p = transform().position();
    p.y = FloorBelow(p);
    transform().SetPosition(p);
    SetUsable();
}

float ThirdPersonInput::FloorBelow(const glm::vec3& at) const {
    // Lower than any real ground, so whatever is found below wins the comparison.
    float floor = -1e6f;
    if (TerrainHeight* ground = TerrainHeight::Find(world())) floor = ground->HeightAt(at.x, at.z);
    // Solids on the ground (rocks, a chest) count; the monsters and the dragon's own parts do not.
    const glm::vec3 from(at.x, at.y + 0.5f, at.z);
    // The ray starts half a unit above the position, so a low solid that the feet have just
    // entered is still met from above.
    for (const engine::PhysicsHit& hit : engine::Physics::RaycastAll(world(), engine::Ray{from, glm::vec3(0, -1, 0)},
                                                                     200.0f, engine::Physics::kAllLayers, false)) {
        if (hit.gameObject && (hit.tag() == Tags::EXPLORER_ENEMY || hit.tag() == Tags::DRAGON)) continue;
        floor = std::max(floor, hit.point.y);
        // Stops at the first hit that counts, so the result rests on the order in which RaycastAll
        // returns them.
        break;
    }
    return floor;
}

bool ThirdPersonInput::Blocked(const glm::vec3& at) const {
    // Trees, rocks and barriers stand in the way; the ground, the monsters and the dragon itself do not.
    for (engine::Collider* c : engine::Physics::OverlapSphere(world(), at + glm::vec3(0.0f, BODY_HEIGHT, 0.0f),
                                                              BODY_RADIUS, engine::Physics::kAllLayers, false)) {
        const std::string& tag = c->gameObject().tag();
        if (tag == Tags::TERRAIN || tag == Tags::EXPLORER_ENEMY || DragonLookup::DragonOf(c->gameObject())) continue;
        return true;
    }
    return false;
}

void ThirdPersonInput::Update() {
    const glm::vec2 stick = LeftJoystick ? LeftJoystick->value : glm::vec2(0.0f);
    const bool up = flyUpFixedButton && flyUpFixedButton->active && flyUpFixedButton->Pressed();
    const bool down = flyDownFixedButton && flyDownFixedButton->active && flyDownFixedButton->Pressed();
    Move(stick.x, stick.y, up, down, engine::Time::deltaTime());
}

void ThirdPersonInput::Move(float x, float y, bool up, bool down, float dt) {
    // With no time passed nothing changes, neither the place nor the animation.
    if (dt <= 0.0f) return;
    glm::vec3 forward(0, 0, 1), right(1, 0, 0);
    if (engine::CameraComponent* cam = engine::CameraComponent::Main(world())) {
        const glm::vec3 f = cam->transform().forward();
        // A camera looking straight down has almost no horizontal direction, and normalizing that
        // would give nonsense; the world's axes stay in use.
        if (glm::length(glm::vec2(f.x, f.z)) > 1e-4f) {
            forward = glm::normalize(glm::vec3(f.x, 0.0f, f.z));
            // A quarter turn of forward on the ground: (0, 0, 1) gives (1, 0, 0), the same pair as
            // the defaults.
            right = glm::vec3(forward.z, 0.0f, -forward.x);
        }
    }
    glm::vec3 move = forward * y + right * x;
    // Half a stick gives half the speed, while a full diagonal of length 1.41 is held to 1 so it
    // is no faster than straight ahead.
    const float push = std::min(glm::length(move), 1.0f);
    glm::vec3 p = transform().position();
    if (push > 1e-3f) {
        const glm::vec3 dir = glm::normalize(move);
        const glm::vec3 next = p + dir * (push * (flying_ ? FLY_SPEED : WALK_SPEED) * dt);
        // A blocked step is dropped whole, without sliding along the obstacle, yet the dragon
        // still turns towards it.
        if (!Blocked(next)) p = next;
        // The dragon turns the way it goes.
        transform().SetRotation(DragonMover::TurnTowards(transform().rotation(), p, p + dir, 1.0f));
    }
    if (engine::Animator* a = dragonAnimator.get()) a->SetBool(Animations::WALK, !flying_ && push > 0.1f);
    if (!flying_) {
        // Runs without any push too, so a walking dragon keeps to the floor as it changes.
        p.y = FloorBelow(p);
        transform().SetPosition(p);
        return;
    }
    if (up)
        p.y += CLIMB_SPEED * dt;
    else if (down)
        p.y -= CLIMB_SPEED * dt;
    // Measured at the new place and after the climb, so rising ground lifts a flying dragon.
    const float floor = FloorBelow(p);
    const float clearance = p.y - floor;
    if (clearance < MIN_CLEARANCE) p.y = floor + MIN_CLEARANCE;
    // The ceiling follows the floor: past the edge of a cliff a dragon above the new limit comes
    // down in the same frame.
    p.y = std::min(p.y, floor + CEILING);
    // Landing is offered only near the floor, because StopFlying puts the dragon down in a single
    // step.
    if (stopFlying) stopFlying->active = p.y - floor <= LANDING_HEIGHT;
    transform().SetPosition(p);
}

} // namespace tolvane
