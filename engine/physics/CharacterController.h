#pragma once
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ControllerColliderHit.h"

#include <vector>

#include <cstdint>

namespace engine {

// An upright capsule moved by game code, sliding along the solids it meets without physics forces (the
// runner). It is a collider itself: trigger volumes see it come and go; the object's components that are
// ControllerHitReceivers hear what it runs into. Sizes are in world units (the object's scale is not applied).
class CharacterController : public Collider {
public:
    CharacterController() : Collider(PhysicsShape::Capsule(0.5f, 2.0f, 1, {0.0f, 1.0f, 0.0f})) {}
    ~CharacterController() override;

    float radius = 0.5f;
    float height = 2.0f;
    glm::vec3 center{0.0f, 1.0f, 0.0f};
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;
    float skinWidth = 0.02f;

    // Moves by `motion` (world units), sliding along what is in the way; returns CapsuleMover flags.
    uint32_t Move(const glm::vec3& motion);
    bool isGrounded() const { return (flags_ & CapsuleMover::Below) != 0; }
    uint32_t collisionFlags() const { return flags_; }
    glm::vec3 velocity() const { return velocity_; }

    PhysicsBody* OwnBody() const override { return body_; }
    void Awake() override;

private:
    void ApplyShape();
    // What a move ran into and who hears it, kept between moves (a move made from inside a receiver
    // uses buffers of its own).
    struct Told {
        WeakRef<Collider> collider;
        ControllerColliderHit hit;
    };
    struct Buffers {
        std::vector<CapsuleMover::Hit> hits;
        std::vector<Told> told;
        std::vector<Component*> components;
        std::vector<WeakRef<Component>> receivers;
    };
    Buffers buffers_;
    int moving_ = 0;
    CapsuleMover mover_;

    PhysicsBody* body_ = nullptr;
    uint32_t flags_ = 0;
    glm::vec3 velocity_{0.0f};
};

} // namespace engine
