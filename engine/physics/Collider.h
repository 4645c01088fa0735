#pragma once
#include "engine/core/Component.h"
#include "engine/physics/PhysicsShape.h"

#include <glm/vec3.hpp>

namespace engine {

class PhysicsBody;
class PhysicsCollider;
class PhysicsSystem;
class Rigidbody;

// A solid or a trigger volume on a game object; its shape follows the object's transform. The object's
// components (and those of the rigid body carrying it) get the trigger and collision callbacks.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // The point of the collider nearest to p (p itself when inside), in world space.
    glm::vec3 ClosestPoint(const glm::vec3& p) const;
    // World bounds (min, max) as of now.
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;
    Rigidbody* attachedRigidbody() const;

    // The shape in the object's local space; a change takes effect at the next physics step.
    const PhysicsShape& shape() const { return shape_; }
    // Sizes changed by code that drives the collider (a crouching character); the kind stays.
    void SetShape(const PhysicsShape& s) {
        const auto type = shape_.type;
        shape_ = s;
        shape_.type = type;
    }
    PhysicsCollider* handle() const { return handle_; }

    // A collider that carries its own body (the character controller) rides on it when no rigid body is above.
    virtual PhysicsBody* OwnBody() const { return nullptr; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(PhysicsShape shape) : shape_(shape) {}
    PhysicsShape shape_;

private:
    friend class PhysicsSystem;
    PhysicsSystem* system_ = nullptr;
    PhysicsCollider* handle_ = nullptr;
    bool isTrigger_ = false;
};

} // namespace engine
