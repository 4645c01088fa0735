#pragma once
#include "engine/physics/PhysicsWorld.h"

#include <glm/vec3.hpp>

namespace engine {

// A walking character on a rigid body with a capsule: turns towards the wished direction, walks forward,
// jumps, crouches under low ceilings and knows whether it stands on the ground. The exploration's dragon
// walks with it and its animator reads the forward and turn amounts.
class CharacterMotor {
public:
    // Makes the body and the upright capsule in `world`; they live as long as the motor.
    CharacterMotor(PhysicsWorld& world, float radius = 0.5f, float height = 2.0f);
    // Drives a body and an upright capsule owned by someone else (a scene object's components).
    CharacterMotor(PhysicsWorld& world, PhysicsBody* body, PhysicsCollider* capsule);
    ~CharacterMotor();
    CharacterMotor(const CharacterMotor&) = delete;
    CharacterMotor& operator=(const CharacterMotor&) = delete;

    // One physics step's wish: a world-space direction (length up to 1), crouch held, jump pressed.
    // Call before PhysicsWorld::Step.
    void Move(glm::vec3 move, bool crouch, bool jump, float dt);

    bool IsGrounded() const { return grounded_; }
    bool IsCrouching() const { return crouching_; }
    float ForwardAmount() const { return forwardAmount_; }
    float TurnAmount() const { return turnAmount_; }
    glm::vec3 GroundNormal() const { return groundNormal_; }

    PhysicsBody& Body() { return *body_; }
    PhysicsCollider& Capsule() { return *capsule_; }
    // Places the character (its feet) and its heading.
    void Place(glm::vec3 feet, float yawRadians);
    // Takes the heading from the body's rotation (someone turned the character).
    void TakeYawFromBody();
    float Yaw() const { return yaw_; }
    glm::vec3 Forward() const;

    float moveSpeed = 4.0f; // units per second at full forward
    float movingTurnSpeed = 360.0f; // degrees per second
    float stationaryTurnSpeed = 180.0f;
    float jumpPower = 6.0f; // upward speed of a jump
    float gravityMultiplier = 2.0f; // heavier falls than the world's gravity feel right for a character
    float groundCheckDistance = 0.3f;
    uint32_t groundMask = 0xFFFFFFFFu;

private:
    void CheckGround();
    void ScaleCapsule(bool crouch);

    PhysicsWorld& world_;
    PhysicsBody* body_;
    PhysicsCollider* capsule_;
    float radius_;
    float height_;
    bool owns_ = true;
    float yaw_ = 0.0f;
    bool grounded_ = false;
    bool crouching_ = false;
    float forwardAmount_ = 0.0f;
    float turnAmount_ = 0.0f;
    glm::vec3 groundNormal_{0.0f, 1.0f, 0.0f};
    glm::vec3 standingCenter_{0.0f};
};

} // namespace engine
