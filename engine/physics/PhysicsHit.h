#pragma once
#include <glm/vec3.hpp>

#include <string>

namespace engine {

class Collider;
class GameObject;

// What a ray met in the scene: the collider and its object (with its tag), the point, the surface normal and
// the distance along the ray.
struct PhysicsHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    const std::string& tag() const;
};

} // namespace engine
