#pragma once
#include "engine/physics/PhysicsWorld.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// Moves an upright capsule by a wanted step and slides it along whatever solid it runs into, without any
// physics forces: the runner's controller. Tells where it was blocked (below = standing on something).
class CapsuleMover {
public:
    enum Flags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

    // What the capsule ran into during a move.
    struct Hit {
        PhysicsCollider* collider;
        glm::vec3 point;
        glm::vec3 normal; // away from the solid, towards the capsule
        glm::vec3 moveDirection; // the move's direction
        float moveLength;
    };

    float radius = 0.5f;
    float height = 2.0f;
    glm::vec3 center{0.0f, 1.0f, 0.0f}; // from the feet position
    float slopeLimitDegrees = 45.0f; // steeper surfaces are walls, not ground
    float skinWidth = 0.02f; // contacts this close still count (grounded while standing)

    // Moves the capsule whose feet are at `position` by `motion`; returns the flags and fills `hits`.
    // `self` is the capsule's own collider (its ignored pairs and layer apply), may be null.
    uint32_t Move(const PhysicsWorld& world, const PhysicsCollider* self, glm::vec3& position, glm::vec3 motion,
                  std::vector<Hit>* hits = nullptr) const;

private:
    WorldShape ShapeAt(const glm::vec3& position, float grow) const;
    // Kept between moves so a mover used every frame does not allocate.
    mutable std::vector<PhysicsWorld::Touch> touches_;
    mutable std::vector<PhysicsCollider*> noted_;
};

} // namespace engine
