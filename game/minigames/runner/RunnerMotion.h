#pragma once
#include "game/minigames/runner/Lane.h"
#include "game/minigames/runner/Movement.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace tolvane {

// The runner's movement rules, one fixed frame at a time: the lane changes (16 frames), flying
// up and sliding (48 frames each), gravity and the forward speed. It only computes; the player
// component moves the character controller by the result and plays what the events ask for.
class RunnerMotion {
public:
    static constexpr float MAX_RIGHT = 1.6f;
    static constexpr float MAX_LEFT = -1.6f;
    static constexpr float MAX_UP = 2.4f;
    static constexpr float ANIMATION_PHASES = 16.0f;
    static constexpr int LANE_FRAMES = 16;
    static constexpr int VERTICAL_FRAMES = 3 * LANE_FRAMES;
    static constexpr float JUMP_VALUE = 10.0f;
    static constexpr float JUMP_SPEED_VELOCITY = 1.5f;
    static constexpr float GRAVITY = 5.0f;
    static constexpr float DEFAULT_SPEED = 7.5f;
    // The controller moves by a fixed share of the velocity each frame, whatever the frame time.
    static constexpr float STEP_SCALE = 0.02f;
    static constexpr float FALL_LIMIT = -2.0f;

    // What the frame started, for sounds, effects and the camera.
    enum Event : uint32_t {
        NONE = 0,
        FLY_UP = 1u << 0,
        WHOOSH_LEFT = 1u << 1,
        WHOOSH_RIGHT = 1u << 2,
        SLIDE = 1u << 3,
        RECOVER = 1u << 4,
        LANE_CHANGED = 1u << 5,
    };
    struct Step {
        glm::vec3 move{0.0f}; // what to move the controller by this frame (already scaled)
        uint32_t events = NONE;
    };

    float speed = DEFAULT_SPEED;
    float verticalVelocity = 0.0f;
    Movement movement = Movement::Nothing;
    int movementPhase = 0;
    Lane currentLane = Lane::CENTER;

    // A recognised swipe; taken only when no movement is in progress. True when taken.
    bool Offer(Movement m);
    bool InProgress() const { return movement != Movement::Nothing; }
    // One frame of `dt` seconds at `position`, the controller grounded or not.
    Step Advance(const glm::vec3& position, bool grounded, float stepOffset, float dt);
    // Keeps the runner under the flying height and, between movements, on its lane's line.
    glm::vec3 Validate(glm::vec3 position) const;
    static float LaneX(Lane lane);
    static bool HasFallen(const glm::vec3& position) { return position.y < FALL_LIMIT; }

private:
    void Finish(Step& step);
    bool flewThisFrame_ = false; // the last frame of a flight is still under the ceiling
};

} // namespace tolvane
