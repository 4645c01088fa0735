#pragma once
#include <glm/vec3.hpp>

namespace tolvane {

// The arithmetic of a flicked ball and of the dragon's chase, apart from the scene so it can be
// checked on its own: the speed options, the force a flick gives and the chase's distance steps.
class ThrowRules {
public:
    static constexpr float FORCE_Z = 750.0f;
    static constexpr float FORCE_Y = 325.0f;
    // The chase: from this distance the dragon lands and walks, at this one it grabs.
    static constexpr float LANDING_DISTANCE = 10.0f;
    static constexpr float WALKING_DISTANCE = 9.0f;
    static constexpr float GRAB_DISTANCE = 2.0f;
    // The dragon turns first and sets off once it faces the ball this well (cosine).
    static constexpr float FACING = 0.7f;
    // The return ends this much closer to the camera than the fetch distance.
    static constexpr float RETURN_MARGIN = 12.0f;
    // Trainer experience for each coin picked up during a game.
    static constexpr int TRAINER_EXP_PER_COIN = 3;

    // The force per second of flick for a speed option (1..6); any other option gives 10000.
    static float SpeedFor(int option);
    // The force a flick of `speed` gives a ball that moved by `moved` over its last recorded steps:
    // forward (z) at most FORCE_Z, never back towards the camera, then scaled up; sideways damped;
    // upwards at most FORCE_Y.
    static glm::vec3 Force(float speed, const glm::vec3& moved);
};

} // namespace tolvane
