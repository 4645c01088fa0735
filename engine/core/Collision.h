#pragma once
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

class GameObject;
class Collider;

// One point where two colliders touch.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

// What a component learns about a contact between two solid bodies; the physics
// layer fills it in and passes it to OnCollisionEnter/Stay/Exit.
struct Collision {
    GameObject* gameObject = nullptr; // the other object
    Collider* collider = nullptr; // the other object's collider
    glm::vec3 relativeVelocity{0.0f};
    glm::vec3 impulse{0.0f}; // total push this object got from the contact in the step (mass x velocity)
    std::vector<ContactPoint> contacts;
};

} // namespace engine
