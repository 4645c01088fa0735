#pragma once
#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsBody.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class PhysicsSystem;

// Lets the physics move its object: the colliders on the object and below it ride on it. Added or removed
// at run time like any component; removing it leaves the colliders as fixed solids.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return Body().mass; }
    void SetMass(float m) { Body().mass = m > 0.0f ? m : 1e-4f; }
    bool useGravity() const { return Body().useGravity; }
    void SetUseGravity(bool g) { Body().useGravity = g; }
    bool isKinematic() const { return Body().isKinematic; }
    void SetKinematic(bool k);
    uint32_t constraints() const { return Body().constraints; }
    void SetConstraints(uint32_t c) { Body().constraints = c; }
    PhysicsBody::Detection collisionDetection() const { return Body().detection; }
    void SetCollisionDetection(PhysicsBody::Detection d) { Body().detection = d; }
    float drag() const { return Body().drag; }
    void SetDrag(float d) { Body().drag = d; }
    float bounciness() const { return Body().bounciness; }
    void SetBounciness(float b) { Body().bounciness = b; }

    glm::vec3 velocity() const { return Body().velocity; }
    void SetVelocity(glm::vec3 v) { Body().velocity = v; }
    glm::vec3 angularVelocity() const { return Body().angularVelocity; }
    void SetAngularVelocity(glm::vec3 w) { Body().angularVelocity = w; }

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force) { Body().AddForce(force, mode); }
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force) { Body().AddTorque(torque, mode); }
    void AddForceAtPosition(glm::vec3 force, glm::vec3 point, ForceMode mode = ForceMode::Force) {
        Body().AddForceAtPosition(force, point, mode);
    }
    // Kinematic bodies: be here after the next physics step, pushing what is in the way.
    void MovePosition(glm::vec3 p) { Body().MovePosition(p); }
    void MoveRotation(glm::quat q) { Body().MoveRotation(q); }

    PhysicsBody& Body() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    mutable PhysicsSystem* system_ = nullptr;
    mutable PhysicsBody* body_ = nullptr;
};

} // namespace engine
