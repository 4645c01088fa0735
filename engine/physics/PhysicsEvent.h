#pragma once
#include <glm/vec3.hpp>

namespace engine {

class PhysicsCollider;

// One contact change found by a physics step, told to both colliders' owners.
struct PhysicsEvent {
    enum class Type { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    Type type = Type::TriggerEnter;
    PhysicsCollider* a = nullptr;
    PhysicsCollider* b = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f}; // from a towards b
    glm::vec3 impulse{0.0f}; // total push between them this step (on b; a got the opposite)
    glm::vec3 relativeVelocity{0.0f}; // b's velocity minus a's before the contact
};

} // namespace engine
