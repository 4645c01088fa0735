/*
 * Works out the runner's movement frame by frame without moving anything itself. Offer accepts a
 * movement, Advance turns it into a displacement and event flags, and Validate corrects the
 * position afterwards. Movements are timed by counting frames in movementPhase, and Finish closes
 * them and updates the lane.
 */
#include "game/minigames/runner/RunnerMotion.h"

#include <algorithm>

namespace tolvane {

float RunnerMotion::LaneX(Lane lane) {
    switch (lane) {
    case Lane::LEFT: return MAX_LEFT;
    case Lane::RIGHT: return MAX_RIGHT;
    default: return 0.0f;
    }
}

bool RunnerMotion::Offer(Movement m) {
    // A request made during another movement is refused, not queued.
    if (InProgress() || m == Movement::Nothing) return false;
    movement = m;
    movementPhase = 0;
    return true;
}

void RunnerMotion::Finish(Step& step) {
    if (movement == Movement::Down) step.events |= RECOVER;
    // One swipe shifts one lane: going right from LEFT ends in CENTER, not RIGHT.
    if (movement == Movement::Right && currentLane != Lane::RIGHT) {
        currentLane = currentLane == Lane::LEFT ? Lane::CENTER : Lane::RIGHT;
        step.events |= LANE_CHANGED;
    } else if (movement == Movement::Left && currentLane != Lane::LEFT) {
        currentLane = currentLane == Lane::RIGHT ? Lane::CENTER : Lane::LEFT;
        step.events |= LANE_CHANGED;
    }
    movementPhase = 0;
    movement = Movement::Nothing;
}

RunnerMotion::Step RunnerMotion::Advance(const glm::vec3& position, bool grounded, float stepOffset, float dt) {
    Step step;
    flewThisFrame_ = false;
    // A zero frame moves nothing and must not divide by its length.
    if (dt <= 0.0f) return step;
    // On the ground a steady downward push replaces the built-up fall speed: a step offset of 0.3
    // and dt of 0.02 give -15.
    if (grounded)
        verticalVelocity = -stepOffset / dt;
    else
        verticalVelocity -= GRAVITY * dt;
    glm::vec3 v(0.0f, verticalVelocity, speed);

    const bool lateral = movement == Movement::Left || movement == Movement::Right;
    if (lateral) {
        const bool left = movement == Movement::Left;
        const Lane outer = left ? Lane::LEFT : Lane::RIGHT;
        if (currentLane == outer) {
            // Nowhere to go: the movement ends at once, quietly.
            movement = Movement::Nothing;
            movementPhase = 0;
        } else {
            const bool inside = left ? position.x > MAX_LEFT : position.x < MAX_RIGHT;
            if (inside) {
                const float lateralSpeed = (left ? -100.0f : 100.0f) / ANIMATION_PHASES;
                // From the centre the target is the outer lane; from the opposite side it is the
                // centre, x 0.
                const float target = currentLane == Lane::CENTER ? LaneX(outer) : 0.0f;
                const float next = position.x + lateralSpeed * dt;
                // A step that would pass the target is left out; Validate closes the remaining gap
                // once the movement ends.
                if (left ? next >= target : next <= target) v.x = lateralSpeed;
            }
            // Phase 0 occurs once per movement, so its opening event is sent once.
            if (movementPhase == 0) step.events |= left ? WHOOSH_LEFT : WHOOSH_RIGHT;
            if (++movementPhase >= LANE_FRAMES) Finish(step);
        }
    } else if (movement == Movement::Up) {
        v.y = JUMP_VALUE;
        // Finish may clear the movement in this same frame, and Validate still has to apply the
        // height limit to it.
        flewThisFrame_ = true;
        if (movementPhase == 0) step.events |= FLY_UP;
        if (++movementPhase >= VERTICAL_FRAMES) Finish(step);
    } else if (movement == Movement::Down) {
        v.z = speed * JUMP_SPEED_VELOCITY;
        if (movementPhase == 0) step.events |= SLIDE;
        if (++movementPhase >= VERTICAL_FRAMES) Finish(step);
    }
    // A constant scale, not dt, turns velocity into distance, so forward travel per call does not
    // depend on the frame's length.
    step.move = v * STEP_SCALE;
    return step;
}

glm::vec3 RunnerMotion::Validate(glm::vec3 position) const {
    if (movement == Movement::Up || flewThisFrame_) position.y = std::min(position.y, MAX_UP);
    // Between movements x is set exactly to the lane, so small sideways errors cannot add up.
    if (!InProgress()) position.x = LaneX(currentLane);
    return position;
}

} // namespace tolvane
