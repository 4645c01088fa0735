#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/vec3.hpp>

namespace engine {
class Animator;
class Button;
} // namespace engine

namespace tolvane {

class Joystick;

// Walks and flies the dragon (the object this sits on) with the on-screen stick, relative to the
// camera: the fly buttons take off and land, and while flying the up and down buttons climb and
// sink, never closer than a unit to what lies below.
class ThirdPersonInput : public engine::Component {
public:
    static constexpr float WALK_SPEED = 9.0f;
    static constexpr float FLY_SPEED = 14.0f;
    static constexpr float CLIMB_SPEED = 5.0f;
    // How close flying comes to the ground, and from how high landing is offered.
    static constexpr float MIN_CLEARANCE = 1.0f;
    static constexpr float LANDING_HEIGHT = 4.0f;
    static constexpr float CEILING = 45.0f;
    // The body that bumps into things.
    static constexpr float BODY_HEIGHT = 1.2f;
    static constexpr float BODY_RADIUS = 0.9f;

    Joystick* LeftJoystick = nullptr;
    engine::Button* flyUpFixedButton = nullptr;
    engine::Button* flyDownFixedButton = nullptr;
    engine::Button* startFlying = nullptr;
    engine::Button* stopFlying = nullptr;
    engine::WeakRef<engine::Animator> dragonAnimator;

    bool flying() const { return flying_; }
    void StartFlying();
    void StopFlying();
    // One frame of movement with the stick at (x, y) and the fly buttons as given.
    void Move(float x, float y, bool up, bool down, float dt);
    // A solid in the dragon's way at that spot.
    bool Blocked(const glm::vec3& at) const;
    // The height of what lies under a point (the ground, or a solid standing on it).
    float FloorBelow(const glm::vec3& at) const;

    void Start() override;
    void Update() override;

private:
    void SetUsable();
    bool flying_ = false;
};

} // namespace tolvane
