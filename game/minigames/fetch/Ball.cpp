/*
 * Animates a waiting ball and bends a thrown one. Until Throw is called, Update hops and turns it
 * by the frame's time; afterwards Update does nothing and FixedUpdate pushes it sideways by the
 * physics step. Only the curve is applied here, not the forward flight. Touching an object tagged
 * "target" destroys the ball.
 */
#include "game/minigames/fetch/Ball.h"

#include "engine/core/Collision.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/minigames/fetch/SwipeThrow.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace tolvane {

void Ball::Throw(float curve) {
    thrown = true;
    curveFactor = curve;
    flight_ = 0.0f;
    hop_ = 0.0f;
}

void Ball::Update() {
    if (thrown) return;
    // A rise over 0.3 s, a settle over 0.7 s and another over 1.1 s, then a pause; each hop turns the other way.
    const float dt = engine::Time::deltaTime();
    const float before = hop_;
    clock_ += dt;
    const float cycle = HOP_TIME + 0.7f + 1.1f + HOP_PAUSE;
    if (clock_ >= cycle) {
        // Subtracting keeps the time left over: at 2.52 s of the 2.5 s cycle the next hop starts
        // at 0.02 s.
        clock_ -= cycle;
        spin_ = -spin_;
    }
    // The height climbs to 0.05, falls to 0.015 by 1.0 s and to 0 by 2.1 s, then rests until 2.5
    // s.
    if (clock_ < HOP_TIME)
        hop_ = HOP * (clock_ / HOP_TIME);
    else if (clock_ < HOP_TIME + 0.7f)
        hop_ = HOP * (1.0f - 0.7f * (clock_ - HOP_TIME) / 0.7f);
    else if (clock_ < HOP_TIME + 1.8f)
        hop_ = HOP * 0.3f * (1.0f - (clock_ - HOP_TIME - 0.7f) / 1.1f);
    else
        hop_ = 0.0f;
    // Moves by the change in height, so the rest spot need not be stored.
    transform().SetPosition(transform().position() + glm::vec3(0.0f, hop_ - before, 0.0f));
    transform().SetRotation(glm::angleAxis(spin_ * dt, glm::vec3(0, 1, 0)) * transform().rotation());
}

void Ball::FixedUpdate() {
    if (!thrown || curveFactor == 0.0f) return;
    const float dt = engine::Time::fixedDeltaTime();
    flight_ += dt;
    // A positive curveFactor times a positive wind pushes against the ball's own right.
    transform().SetPosition(transform().position() +
                            transform().right() * (-curveFactor * SwipeThrow::Wind(flight_) * dt));
}

void Ball::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->tag() == "target") world().Destroy(gameObject());
}

} // namespace tolvane
