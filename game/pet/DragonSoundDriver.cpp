/*
 * Polls the animator's flags every frame and plays the matching sounds. Walking and flying each
 * have a countdown that stopping resets to zero, so the next start sounds at once.
 */
#include "game/pet/DragonSoundDriver.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Sounds.h"
#include "game/pet/Animations.h"

namespace tolvane {

namespace {
// Counts game time towards the next beat; true when one is due (the first comes at once).
bool Beat(float& clock, float interval) {
    clock -= engine::Time::deltaTime();
    if (clock > 0.0f) return false;
    // Adding keeps the overshoot and so the rhythm: -0.02 becomes 0.30 for a step.
    clock += interval;
    // After a very long frame the count restarts, so missed beats are not made up in a burst.
    if (clock < 0.0f) clock = interval;
    return true;
}
} // namespace

void DragonSoundDriver::Update() {
    Sounds* voice = GetComponent<Sounds>();
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!voice || !animator) return;
    const bool sleeping =
        animator->GetBool(Animations::SLEEP_FLAG) || animator->GetBool(Animations::INITIAL_SLEEP_FLAG);
    const bool flying = animator->GetBool(Animations::FLY_FLAG);
    // Flying wins over walking, so no footsteps sound in the air.
    const bool walking = !flying && animator->GetBool(Animations::WALK);
    if (sleeping) voice->snore();
    if (walking) {
        if (Beat(stepClock_, STEP_INTERVAL)) voice->playStepSound();
    } else {
        stepClock_ = 0.0f;
    }
    if (flying) {
        if (Beat(wingClock_, WING_INTERVAL)) voice->playWingSound();
    } else {
        wingClock_ = 0.0f;
    }
}

} // namespace tolvane
