#pragma once
#include "engine/core/Component.h"
#include "engine/physics/CharacterMotor.h"

#include <memory>

namespace engine {

class Rigidbody;
class CapsuleCollider;

// The walking character of a scene object: give it a wish every physics step (Move from FixedUpdate) and it
// turns, walks, jumps and crouches on its object's rigid body and capsule (made if missing). Its forward and
// turn amounts feed the animator.
class ThirdPersonCharacter : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // A world-space direction (length up to 1), crouch held, jump pressed this step.
    void Move(const glm::vec3& move, bool crouch, bool jump);

    bool isGrounded() const { return motor_ && motor_->IsGrounded(); }
    bool isCrouching() const { return motor_ && motor_->IsCrouching(); }
    float forwardAmount() const { return motor_ ? motor_->ForwardAmount() : 0.0f; }
    float turnAmount() const { return motor_ ? motor_->TurnAmount() : 0.0f; }
    CharacterMotor* motor() { return motor_.get(); }

    // Settings, read when the component wakes and at each Move.
    float moveSpeed = 4.0f;
    float jumpPower = 6.0f;
    float gravityMultiplier = 2.0f;
    float groundCheckDistance = 0.3f;

private:
    std::unique_ptr<CharacterMotor> motor_;
    WeakRef<Rigidbody> body_;
    WeakRef<CapsuleCollider> capsule_;
};

} // namespace engine
