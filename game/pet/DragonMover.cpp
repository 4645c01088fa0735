/*
 * Walks an object forward frame by frame until its range condition turns false or the animator's
 * walk flag drops. Starting a walk stores the target, look point, condition and arrival action and
 * raises the flag; Update then steps and turns it while goToDestination holds. Arrival clears that
 * state, runs the action and saves the dragon's position, while Cancel clears it and drops the
 * action.
 */
#include "game/pet/DragonMover.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/pet/Animations.h"
#include "game/pet/DragonController.h"
#include "game/pet/Dragons.h"
#include "game/pet/TerrainHeight.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace tolvane {

void DragonMover::SetDestination(const glm::vec3& destination, const glm::vec3& lookPoint, RangeCondition condition,
                                 AdditionalAction onArrival) {
    // The condition answers "keep walking": true means not there yet. An empty one falls back to
    // the collider test.
    if (!condition) condition = [this](const glm::vec3& d) { return IsNotInRange(d); };
    rangeCondition = std::move(condition);
    SetDestinationPoint(destination, lookPoint, std::move(onArrival));
}

void DragonMover::SetDestinationPoint(const glm::vec3& destination, const glm::vec3& lookPoint,
                                      AdditionalAction onArrival) {
    // One walk at a time: the path-following walk, if any, gives way without its arrival action.
    if (auto* controller = GetComponent<DragonController>()) controller->Cancel();
    destinationPoint = destination;
    rotationPoint = lookPoint;
    action = std::move(onArrival);
    if (!rangeCondition) rangeCondition = [this](const glm::vec3& d) { return IsNotInRange(d); };
    if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetBool(Animations::WALK, true);
    goToDestination = true;
}

void DragonMover::Cancel() {
    if (!goToDestination) return;
    goToDestination = false;
    rangeCondition = {};
    action = {};
    if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetBool(Animations::WALK, false);
}

// Measures from the nearest point of each child box, so a large body arrives when its edge, not
// its centre, is within 0.25. Height counts too. With no boxes the answer stays true and the walk
// goes on.
bool DragonMover::IsNotInRange(const glm::vec3& destination) const {
    gameObject().GetComponentsInChildren(boxes_);
    for (const engine::BoxCollider* box : boxes_)
        if (glm::length(box->ClosestPoint(destination) - destination) <= ARRIVAL_RANGE) return false;
    return true;
}

void DragonMover::Update() {
    if (goToDestination) Move();
}

void DragonMover::Move() {
    auto* animator = GetComponentInChildren<engine::Animator>();
    const bool walking = animator && animator->GetBool(Animations::WALK);
    // Tested before the step, so a walk that starts in range arrives without moving. A missing
    // animator also counts as arrival.
    if (walking && rangeCondition && rangeCondition(destinationPoint)) {
        moveForward();
        rotateTowards(rotationPoint);
        return;
    }
    Arrive();
}

void DragonMover::Arrive() {
    goToDestination = false;
    rangeCondition = {};
    if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetBool(Animations::WALK, false);
    // Taken out and cleared before the call, because the action may start another walk, whose own
    // action must not be wiped afterwards.
    AdditionalAction done = std::move(action);
    action = {};
    if (done) done();
    Dragons::SaveDragonPosition(world());
}

void DragonMover::moveForward(float pace) {
    // The step follows the current facing, not destinationPoint, so the turn towards the look
    // point steers the path.
    glm::vec3 p = transform().position() + transform().forward() * (WALK_SPEED * pace * engine::Time::deltaTime());
    // Feet stay on the ground over the gentle slopes of the home.
    if (TerrainHeight* ground = TerrainHeight::Find(world())) p.y = ground->HeightAt(p.x, p.z) + 0.1f;
    transform().SetPosition(p);
}

// Examples: distance 0 gives 9 / 1 + 1.5 = 10.5, distance 3 gives 5 / 4 + 1.5 = 2.75.
float DragonMover::TurnSpeed(float d) {
    if (d >= 8.0f) return 1.5f;
    const float k = d < 1.0f ? 9.0f : d < 2.0f ? 6.0f : d < 4.0f ? 5.0f : 4.0f;
    return k / (d + 1.0f) + 1.5f;
}

glm::quat DragonMover::TurnTowards(const glm::quat& current, const glm::vec3& from, const glm::vec3& target,
                                   float fraction) {
    glm::vec3 look(target.x - from.x, 0.0f, target.z - from.z);
    const float length = glm::length(look);
    if (length <= 1e-5f) return current;
    look /= length;
    // Facing +z at yaw 0; yaw turns +z towards +x.
    const glm::quat wanted = glm::angleAxis(std::atan2(look.x, look.z), glm::vec3(0, 1, 0));
    // A slow frame can push the fraction past 1 (10.5 * 0.1 s = 1.05); the clamp stops the turn at
    // the target.
    return glm::slerp(current, wanted, std::clamp(fraction, 0.0f, 1.0f));
}

void DragonMover::rotateTowards(const glm::vec3& target) {
    const glm::vec3 here = transform().position();
    const float d = glm::length(glm::vec2(target.x - here.x, target.z - here.z));
    const float fraction = TurnSpeed(d) * engine::Time::deltaTime();
    transform().SetRotation(TurnTowards(transform().rotation(), here, target, fraction));
}

} // namespace tolvane
