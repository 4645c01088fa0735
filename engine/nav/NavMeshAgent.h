#pragma once
#include "engine/core/Component.h"
#include "engine/nav/NavAgent.h"

#include <memory>

namespace engine {

class NavMeshSurface;

// Walks its object over the scene's navigation surface to a destination, on game time, turning it to face
// where it goes. Someone else moving the object is taken as where the agent now is.
class NavMeshAgent : public Component {
public:
    bool SetDestination(const glm::vec3& destination);
    glm::vec3 destination() const { return agent_ ? agent_->Destination() : glm::vec3(0.0f); }
    bool Warp(const glm::vec3& position);
    void ResetPath();
    bool hasPath() const { return agent_ && agent_->HasPath(); }
    bool pathPending() const { return false; }
    NavPathStatus pathStatus() const { return agent_ ? agent_->PathStatus() : NavPathStatus::Invalid; }
    const NavPath* path() const { return agent_ ? &agent_->Path() : nullptr; }
    float remainingDistance() const { return agent_ ? agent_->RemainingDistance() : 0.0f; }
    glm::vec3 velocity() const { return agent_ ? agent_->Velocity() : glm::vec3(0.0f); }
    bool isStopped() const { return agent_ && agent_->IsStopped(); }
    void SetStopped(bool stopped);

    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f; // degrees per second
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    bool updateRotation = true;

    // Advances the agent by dt (the world does this after Update).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;
    ~NavMeshAgent() override;

private:
    bool Ensure();
    void Apply();

    std::unique_ptr<NavAgent> agent_;
    WeakRef<NavMeshSurface> surface_;
    uint32_t generation_ = 0;
    glm::vec3 lastWritten_{0.0f};
    bool registered_ = false;
};

} // namespace engine
