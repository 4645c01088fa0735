#pragma once
#include <glm/vec3.hpp>

namespace engine {

class CharacterController;
class Collider;
class GameObject;

// A solid a character controller ran into while moving: what, where, and how the move was going.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f}; // away from the solid
    glm::vec3 moveDirection{0.0f};
    float moveLength = 0.0f;
};

// Implemented by components on a character controller's object that want to hear what it runs into.
class ControllerHitReceiver {
public:
    virtual ~ControllerHitReceiver() = default;
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;
};

} // namespace engine
