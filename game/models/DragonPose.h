#pragma once
#include <string_view>

namespace tolvane {

// One moment of the dragon's body language as a handful of joint values; the poser turns it into
// part transforms. Angles are in degrees, lengths in the model's units.
struct DragonPose {
    float lift = 0.0f; // whole body up (jumps, flight)
    float crouch = 0.0f; // body down towards the ground (lying, sleeping)
    float bodyPitch = 0.0f; // nose up (+) or down (-)
    float bodyRoll = 0.0f;
    float bodyYaw = 0.0f; // a spin or a side step
    float breathe = 0.0f; // chest swell, -1..1
    float neckPitch = 0.0f; // neck bends forward (+) or back (-)
    float headPitch = 0.0f; // head nods down (+) or looks up (-)
    float headYaw = 0.0f; // looks to its left (+) or right (-)
    float headRoll = 0.0f; // tilts its head
    float jaw = 0.0f; // mouth opening
    float eyeOpen = 1.0f; // 0 closed .. 1 open
    float tailYaw = 0.0f; // sway
    float tailPitch = 0.0f; // tail lifts (+)
    float tailCurl = 0.0f; // tail wraps round the body (sleep)
    float wingSpread = 0.0f; // 0 folded .. 1 spread
    float wingFlap = 0.0f; // wings raised (+) or lowered (-)
    float legSwing = 0.0f; // walking stride amplitude phase, front-left leg forward (+)
    float legTuck = 0.0f; // 0 standing .. 1 legs folded under
    float frontLegsRaise = 0.0f; // front legs lifted (begging, standing up)

    static DragonPose Lerp(const DragonPose& a, const DragonPose& b, float t);
};

// The pose of every state of the dragon's animator, as a function of time: what each animation looks like.
class DragonPoses {
public:
    // The pose `seconds` into a pass of the state (normalized: 0..1 through one pass, looping states wrap).
    // Unknown states stand in the idle pose.
    static DragonPose Evaluate(std::string_view state, float seconds, float normalized);
    // Whether the state has a motion of its own (not the idle fallback).
    static bool Knows(std::string_view state);
};

} // namespace tolvane
