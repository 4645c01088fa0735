/*
 * Ties a scene object to a NavAgent that does the actual path following. The agent is created on
 * first need by Ensure, which also replaces it after the surface is rebuilt, and Step then copies
 * its position and heading back to the transform. lastWritten_ remembers the position last agreed
 * on, which is how outside moves are noticed.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

NavMeshAgent::~NavMeshAgent() {
    // The system outlives every object of its world; it is there whenever we registered.
    if (registered_) NavigationSystem::Of(world()).Remove(*this);
}

void NavMeshAgent::OnEnable() {
    NavigationSystem::Of(world()).Add(*this);
    registered_ = true;
}

void NavMeshAgent::OnDisable() {
    NavigationSystem::Of(world()).Remove(*this);
    registered_ = false;
}

bool NavMeshAgent::Ensure() {
    NavMeshSurface* surface = surface_.get();
    if (!surface) {
        surface = world().FindObjectOfType<NavMeshSurface>();
        if (!surface) return false;
        surface_ = surface->Weak(surface);
    }
    if (!surface->built()) surface->Build();
    // Build replaces the surface's pathfinder and raises its generation, so an agent made for an
    // older one is dropped. Only its yaw carries over; its path does not.
    if (!agent_ || generation_ != surface->generation()) {
        auto fresh = std::make_unique<NavAgent>(surface->pathfinder());
        const glm::vec3 here = transform().position();
        fresh->SetPosition(here);
        if (agent_) fresh->SetYaw(agent_->Yaw());
        agent_ = std::move(fresh);
        generation_ = surface->generation();
        lastWritten_ = here;
    }
    Apply();
    // Someone else moved the object: that is where the agent is now.
    const glm::vec3 here = transform().position();
    // An exact comparison works because lastWritten_ is read back from the transform after each
    // write, so rounding there is not mistaken for a move.
    if (here != lastWritten_) {
        agent_->SetPosition(here);
        lastWritten_ = here;
    }
    return true;
}

void NavMeshAgent::Apply() {
    agent_->speed = speed;
    agent_->acceleration = acceleration;
    agent_->angularSpeed = angularSpeed;
    agent_->stoppingDistance = stoppingDistance;
    agent_->autoBraking = autoBraking;
    agent_->updateRotation = updateRotation;
}

bool NavMeshAgent::SetDestination(const glm::vec3& destination) {
    if (!Ensure()) return false;
    const glm::vec3 f = transform().forward();
    // Yaw is measured from +z towards +x: forward (0,0,1) gives 0 and (1,0,0) gives 90 degrees, in
    // radians.
    agent_->SetYaw(std::atan2(f.x, f.z));
    return agent_->SetDestination(destination);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    // Without a surface the object still moves, but the caller gets false.
    if (!Ensure()) {
        transform().SetPosition(position);
        return false;
    }
    const bool ok = agent_->Warp(position);
    transform().SetPosition(agent_->Position());
    lastWritten_ = transform().position();
    return ok;
}

void NavMeshAgent::ResetPath() {
    if (agent_) agent_->ResetPath();
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (Ensure()) agent_->SetStopped(stopped);
}

void NavMeshAgent::Step(float dt) {
    // HasPath comes before Ensure so that idle agents never trigger a surface search or build.
    if (!agent_ || !agent_->HasPath() || !Ensure()) return;
    if (updateRotation) {
        const glm::vec3 f = transform().forward();
        agent_->SetYaw(std::atan2(f.x, f.z));
    }
    agent_->Update(dt);
    transform().SetPosition(agent_->Position());
    lastWritten_ = transform().position();
    if (updateRotation) transform().SetRotation(glm::angleAxis(agent_->Yaw(), glm::vec3(0, 1, 0)));
}

} // namespace engine
