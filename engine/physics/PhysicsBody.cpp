/*
 * Gathers pushes and move targets for a physics step; velocity and position stay untouched here.
 * Pushes are sorted by ForceMode into separate sums, so several calls before a step add up. A move
 * target is overwritten instead, so the last call wins.
 */
#include "engine/physics/PhysicsBody.h"

#include <cmath>

namespace engine {

void PhysicsBody::AddForce(glm::vec3 force, ForceMode mode) {
    // A single NaN or infinity would spoil the sum for the pushes already gathered, so the whole
    // push is dropped.
    if (!std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(force.z)) return;
    switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    // With mass 2, an impulse of (0, 6, 0) adds 3 to the upward velocity; a mass of zero or less
    // adds nothing.
    case ForceMode::Impulse: deltaV_ += force * (mass > 0.0f ? 1.0f / mass : 0.0f); break;
    case ForceMode::VelocityChange: deltaV_ += force; break;
    }
}

void PhysicsBody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (!std::isfinite(torque.x) || !std::isfinite(torque.y) || !std::isfinite(torque.z)) return;
    switch (mode) {
    case ForceMode::Force: torque_ += torque; break;
    case ForceMode::Acceleration: angularAccel_ += torque; break;
    case ForceMode::Impulse: angularImpulse_ += torque; break;
    case ForceMode::VelocityChange: angularDeltaV_ += torque; break;
    }
}

void PhysicsBody::AddForceAtPosition(glm::vec3 force, glm::vec3 point, ForceMode mode) {
    AddForce(force, mode);
    // The torque is the cross product arm x force: an arm of (1, 0, 0) and a force of (0, 0, 2)
    // give (0, -2, 0). A push at the centre has a zero arm and turns nothing.
    const glm::vec3 arm = point - position;
    AddTorque(glm::vec3(arm.y * force.z - arm.z * force.y, arm.z * force.x - arm.x * force.z,
                        arm.x * force.y - arm.y * force.x),
              mode);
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
