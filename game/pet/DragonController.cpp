/*
 * Drives one agent walk at a time from SetDestination to Arrive. SetDestination stores the goal,
 * the range condition and the arrival action, and raises WALK; Update then watches the flag and
 * the agent's path each frame. Arrive ends the walk and runs the action, while Cancel ends it and
 * drops the action.
 */
#include "game/pet/DragonController.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/pet/Animations.h"
#include "game/pet/DragonMover.h"
#include "game/pet/Dragons.h"

#include <glm/geometric.hpp>

namespace tolvane {

void DragonController::Start() {
    if (auto* agent = GetComponent<engine::NavMeshAgent>()) {
        agent->speed = AGENT_SPEED;
        agent->angularSpeed = 360.0f;
        agent->acceleration = 20.0f;
    }
}

void DragonController::SetDestination(const glm::vec3& destination, RangeCondition condition,
                                      AdditionalAction onArrival) {
    // One walk at a time: a straight walk in progress gives way without its arrival action.
    if (auto* mover = GetComponent<DragonMover>()) mover->Cancel();
    // A condition returns true while the dragon is still too far away; the default measures from
    // its colliders.
    if (!condition) condition = [this](const glm::vec3& d) { return IsNotInRange(d); };
    rangeCondition = std::move(condition);
    action = std::move(onArrival);
    destinationPoint = destination;
    // Has to be raised before the next Update, which would read a lowered WALK as arrival.
    if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetBool(Animations::WALK, true);
    if (auto* agent = GetComponent<engine::NavMeshAgent>()) {
        agent->SetStopped(false);
        agent->SetDestination(destination);
    }
    goToDestination = true;
}

void DragonController::Cancel() {
    // With no walk pending, the agent and the WALK flag stay as they are.
    if (!goToDestination) return;
    goToDestination = false;
    action = {};
    rangeCondition = {};
    if (auto* agent = GetComponent<engine::NavMeshAgent>()) agent->ResetPath();
    if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetBool(Animations::WALK, false);
}

bool DragonController::IsNotInRange(const glm::vec3& destination) const {
    // Measured from the nearest point of each box, not from the dragon's origin, so a single box
    // within ARRIVAL_RANGE is enough.
    for (const engine::BoxCollider* box : gameObject().GetComponentsInChildren<engine::BoxCollider>())
        if (glm::length(box->ClosestPoint(destination) - destination) <= DragonMover::ARRIVAL_RANGE) return false;
    return true;
}

void DragonController::Update() {
    if (!goToDestination) return;
    auto* animator = GetComponentInChildren<engine::Animator>();
    // Something stopped the dragon (a tap on it, a tree in the way): that counts as getting there.
    if (animator && !animator->GetBool(Animations::WALK)) {
        Arrive();
        return;
    }
    auto* agent = GetComponent<engine::NavMeshAgent>();
    if (!agent) {
        Arrive();
        return;
    }
    const bool pathDone = agent->remainingDistance() <= ARRIVAL_REMAINING;
    if (!pathDone) return;
    // A spot the dragon cannot reach ends the walk where its partial path ends.
    const bool reachable = agent->hasPath() && agent->pathStatus() == engine::NavPathStatus::Complete;
    // A complete path ends only once the condition says the dragon is near enough; until then the
    // check repeats each frame.
    if (!reachable || !(rangeCondition && rangeCondition(destinationPoint))) Arrive();
}

void DragonController::Arrive() {
    goToDestination = false;
    rangeCondition = {};
    if (auto* agent = GetComponent<engine::NavMeshAgent>()) agent->ResetPath();
    if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetBool(Animations::WALK, false);
    // The walk's state is cleared before the action runs, so the action may call SetDestination
    // and its new walk is not wiped here.
    AdditionalAction done = std::move(action);
    action = {};
    if (done) done();
    Dragons::SaveDragonPosition(world());
}

} // namespace tolvane
