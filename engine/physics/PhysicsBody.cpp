#include "engine/physics/PhysicsBody.h"

#include <cmath>

namespace engine {

void PhysicsBody::AddForce(glm::vec3 force, ForceMode mode) {
    if (!std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(force.z)) return;
    switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    case ForceMode::Impulse: deltaV_ += force * (mass > 0.0f ? 1.0f / mass : 0.0f); break;
    case ForceMode::VelocityChange: deltaV_ += force; break;
    }
}

void PhysicsBody::MovePosition(glm::vec3 target) {
    hasTarget_ = true;
    targetPosition_ = target;
}

void PhysicsBody::MoveRotation(glm::quat target) {
    hasTargetRotation_ = true;
    targetRotation_ = target;
}

} // namespace engine
