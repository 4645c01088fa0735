#pragma once
#include "engine/physics/ForceMode.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class PhysicsCollider;

// A body the physics moves: mass, velocity, gravity, forces, frozen axes. Kinematic bodies are moved by
// game code and push dynamic ones without being pushed back.
class PhysicsBody {
public:
    enum class Detection { Discrete, Continuous };
    // Bits of `constraints`.
    enum Freeze : uint32_t {
        FreezePositionX = 1u << 0,
        FreezePositionY = 1u << 1,
        FreezePositionZ = 1u << 2,
        FreezeRotationX = 1u << 3,
        FreezeRotationY = 1u << 4,
        FreezeRotationZ = 1u << 5,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0.0f; // share of velocity lost per second
    float angularDrag = 0.05f;
    float bounciness = 0.0f; // 0 = dead stop, 1 = perfect bounce (averaged with the other side)
    float friction = 0.4f;
    uint32_t constraints = 0;
    Detection detection = Detection::Discrete;
    bool active = true; // off: the body neither moves nor pushes (its object is switched off)

    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f}; // radians per second about each world axis

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // A turning push about the body's centre (world axes); the body turns like a ball of its size.
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    // A push at a point: moves the body and turns it about its centre (a tapped bell swings).
    void AddForceAtPosition(glm::vec3 force, glm::vec3 point, ForceMode mode = ForceMode::Force);
    // Kinematic bodies: where to be after the next step (their velocity for pushing comes from the move).
    void MovePosition(glm::vec3 target);
    void MoveRotation(glm::quat target);

    float InverseMass() const { return isKinematic || !(mass > 0.0f) ? 0.0f : 1.0f / mass; }
    bool IsDynamic() const { return !isKinematic; }
    const std::vector<PhysicsCollider*>& Colliders() const { return colliders_; }
    uint32_t Id() const { return id_; }

private:
    friend class PhysicsWorld;
    uint32_t id_ = 0;
    glm::vec3 force_{0.0f}; // newtons for this step
    glm::vec3 acceleration_{0.0f}; // units/s² for this step
    glm::vec3 deltaV_{0.0f}; // instant velocity change
    glm::vec3 torque_{0.0f}; // for this step, scaled by the turning inertia
    glm::vec3 angularAccel_{0.0f}; // radians/s² for this step
    glm::vec3 angularImpulse_{0.0f};
    glm::vec3 angularDeltaV_{0.0f};
    bool hasTarget_ = false;
    glm::vec3 targetPosition_{0.0f};
    bool hasTargetRotation_ = false;
    glm::quat targetRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<PhysicsCollider*> colliders_;
};

} // namespace engine
