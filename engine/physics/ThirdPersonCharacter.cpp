/*
 * Runs a CharacterMotor on a scene object's rigid body and capsule. Awake finds or adds both
 * components and builds the motor on their physics objects; each Move then syncs poses, copies the
 * settings in, steps the motor, and writes rotation and capsule shape back to the components.
 */
#include "engine/physics/ThirdPersonCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void ThirdPersonCharacter::Awake() {
    GameObject& go = gameObject();
    Rigidbody* rb = go.GetComponent<Rigidbody>();
    if (!rb) rb = &go.AddComponent<Rigidbody>();
    CapsuleCollider* capsule = go.GetComponent<CapsuleCollider>();
    if (!capsule) capsule = &go.AddComponent<CapsuleCollider>(0.5f, 2.0f, 1, glm::vec3(0.0f, 1.0f, 0.0f));
    body_ = rb->Weak(rb);
    capsule_ = capsule->Weak(capsule);
    PhysicsBody& body = rb->Body();
    // The motor is built on the capsule's physics handle, so the capsule must be registered before
    // the next line.
    if (!capsule->handle()) PhysicsSystem::Of(world()).Add(*capsule);
    motor_ = std::make_unique<CharacterMotor>(PhysicsSystem::Of(world()).world(), &body, capsule->handle());
}

void ThirdPersonCharacter::OnDestroy() { motor_.reset(); }

void ThirdPersonCharacter::Move(const glm::vec3& move, bool crouch, bool jump) {
    // Either component can be removed while this one lives, and Move then does nothing.
    if (!motor_ || !body_ || !capsule_ || !capsule_->handle()) return;
    PhysicsSystem::Of(world()).SyncPoses();
    motor_->moveSpeed = moveSpeed;
    motor_->jumpPower = jumpPower;
    motor_->gravityMultiplier = gravityMultiplier;
    motor_->groundCheckDistance = groundCheckDistance;
    motor_->TakeYawFromBody();
    motor_->Move(move, crouch, jump, Time::fixedDeltaTime());
    // The heading is the motor's; the physics step reads the transform next.
    transform().SetRotation(body_->Body().rotation);
    // Keeps the component's shape equal to the one the motor left on the handle.
    capsule_->SetShape(capsule_->handle()->shape);
}

} // namespace engine
