#pragma once
#include <glm/vec3.hpp>

namespace engine {

class PhysicsCollider;

// What a ray met first: the collider, where, the surface's outward normal there and how far along the ray.
struct RaycastHit {
    PhysicsCollider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

} // namespace engine
