/*
 * Steers a physics body by setting its velocity and rotation, and leaves the actual travel to the
 * physics world. Each move checks the ground first, since turning, jumping and crouching all
 * depend on that result. The heading is kept as a yaw angle, from which the body's rotation is
 * rebuilt. The body and capsule are either created and destroyed here or borrowed from the caller.
 */
#include "engine/physics/CharacterMotor.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// The height is raised to at least two radii, the smallest a capsule can have. Its centre sits at
// half the height, which puts the feet at the body's position.
CharacterMotor::CharacterMotor(PhysicsWorld& world, float radius, float height)
    : world_(world), radius_(radius), height_(std::max(height, 2.0f * radius)) {
    body_ = world_.CreateBody();
    body_->constraints = PhysicsBody::FreezeRotation;
    body_->friction = 0.0f; // the motor sets the walking speed itself
    capsule_ = world_.CreateCollider(PhysicsShape::Capsule(radius_, height_, 1, {0.0f, height_ * 0.5f, 0.0f}), body_);
    Place(glm::vec3(0.0f), 0.0f);
}

CharacterMotor::CharacterMotor(PhysicsWorld& world, PhysicsBody* body, PhysicsCollider* capsule)
    : world_(world),
      body_(body),
      capsule_(capsule),
      radius_(capsule->shape.radius),
      height_(std::max(capsule->shape.height, 2.0f * capsule->shape.radius)),
      owns_(false) {
    // Added to the constraints the borrowed body already has, so those stay in force.
    body_->constraints |= PhysicsBody::FreezeRotation;
    TakeYawFromBody();
}

CharacterMotor::~CharacterMotor() {
    if (!owns_) return;
    world_.DestroyCollider(capsule_);
    world_.DestroyBody(body_);
}

void CharacterMotor::TakeYawFromBody() {
    const glm::vec3 f = body_->rotation * glm::vec3(0, 0, 1);
    // Yaw 0 faces +z and a quarter turn faces +x, matching Forward. A body facing straight up or
    // down has no heading, so the old yaw stays.
    if (std::fabs(f.x) > 1e-6f || std::fabs(f.z) > 1e-6f) yaw_ = std::atan2(f.x, f.z);
}

glm::vec3 CharacterMotor::Forward() const { return {std::sin(yaw_), 0.0f, std::cos(yaw_)}; }

void CharacterMotor::Place(glm::vec3 feet, float yawRadians) {
    yaw_ = yawRadians;
    body_->position = feet;
    body_->rotation = glm::angleAxis(yaw_, glm::vec3(0, 1, 0));
    body_->velocity = glm::vec3(0.0f);
    capsule_->SetPose({feet, body_->rotation, glm::vec3(1.0f)});
}

void CharacterMotor::CheckGround() {
    // A ray from a little above the feet, ignoring the character itself.
    const glm::vec3 from = body_->position + glm::vec3(0.0f, 0.1f, 0.0f);
    grounded_ = false;
    groundNormal_ = glm::vec3(0.0f, 1.0f, 0.0f);
    // Starting 0.1 above the feet keeps the ray from beginning inside the ground; the added 0.1 of
    // length makes it reach groundCheckDistance below them.
    for (const RaycastHit& h : world_.RaycastAll(from, {0, -1, 0}, 0.1f + groundCheckDistance, groundMask, false)) {
        if (h.collider->Body() == body_) continue;
        grounded_ = true;
        groundNormal_ = h.normal;
        break;
    }
}

void CharacterMotor::ScaleCapsule(bool crouch) {
    if (grounded_ && crouch) {
        // Returning here keeps the halved centre from being saved as the standing one.
        if (crouching_) return;
        standingCenter_ = capsule_->shape.center;
        capsule_->shape.height = height_ * 0.5f;
        // Halving centre and height together keeps the feet in place: height 2 around 1 becomes
        // height 1 around 0.5, both starting at 0.
        capsule_->shape.center = standingCenter_ * 0.5f;
        crouching_ = true;
        return;
    }
    if (!crouching_) return;
    // Stand up only when nothing is overhead.
    const glm::vec3 from = body_->position + glm::vec3(0.0f, radius_ * 0.5f, 0.0f);
    const float room = height_ - radius_ * 0.5f - radius_;
    auto hit = world_.SphereCast(from, radius_ * 0.5f, {0, 1, 0}, std::max(0.0f, room), 0xFFFFFFFFu, body_);
    // Stays crouched for now; the next Move without a grounded crouch tries again.
    if (hit) return;
    capsule_->shape.height = height_;
    capsule_->shape.center = standingCenter_;
    crouching_ = false;
}

void CharacterMotor::Move(glm::vec3 move, bool crouch, bool jump, float dt) {
    // Keep the capsule where the body is (game code may have moved the body).
    if (owns_) capsule_->SetPose({body_->position, body_->rotation, glm::vec3(1.0f)});
    move.y = 0.0f;
    const float len = glm::length(move);
    // Only longer input is cut to 1, so a half-pressed stick still walks at half speed.
    if (len > 1.0f) move /= len;
    CheckGround();
    // Into the character's own frame, flattened onto the ground.
    const glm::vec3 onGround = move - groundNormal_ * glm::dot(move, groundNormal_);
    const glm::vec3 local = glm::inverse(body_->rotation) * onGround;
    // The angle from the facing direction to the wanted one. Input to the right while facing +z
    // gives a quarter turn and a forward amount of 0, so the character turns on the spot.
    turnAmount_ = (std::fabs(local.x) > 1e-6f || std::fabs(local.z) > 1e-6f) ? std::atan2(local.x, local.z) : 0.0f;
    forwardAmount_ = local.z;
    const float turnSpeed =
        stationaryTurnSpeed + (movingTurnSpeed - stationaryTurnSpeed) * std::clamp(forwardAmount_, 0.0f, 1.0f);
    // The rate scales with the angle still to turn, so turning slows as the heading nears the
    // input. Speeds of 180 and 360 with a forward amount of 0.5 blend to 270.
    yaw_ += turnAmount_ * glm::radians(turnSpeed) * dt;
    body_->rotation = glm::angleAxis(yaw_, glm::vec3(0, 1, 0));

    glm::vec3 v = body_->velocity;
    // Uses the yaw just updated. Input from behind counts as 0, so the character turns round
    // before it walks.
    const glm::vec3 walk = Forward() * (std::max(0.0f, forwardAmount_) * moveSpeed);
    v.x = walk.x;
    v.z = walk.z;
    if (grounded_) {
        if (jump && !crouch) {
            v.y = jumpPower;
            // Cleared at once so that ScaleCapsule below already treats the character as airborne.
            grounded_ = false;
        }
    } else if (body_->useGravity) {
        // Adds only what exceeds normal gravity: a multiplier of 2 adds it once more, and 1 adds
        // nothing.
        v += world_.gravity * (gravityMultiplier - 1.0f) * dt;
    }
    body_->velocity = v;
    ScaleCapsule(crouch);
    if (owns_) capsule_->SetPose({body_->position, body_->rotation, glm::vec3(1.0f)});
}

} // namespace engine
