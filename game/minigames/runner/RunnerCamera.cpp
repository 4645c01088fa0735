/*
 * Places the camera after the frame's updates from the runner's position. Follow does all the work
 * in order: glide-in offset, shake offset, then roll. The lean and shake calls only set flags and
 * timers that Follow counts down on later frames.
 */
#include "game/minigames/runner/RunnerCamera.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/minigames/runner/RunnerTags.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace tolvane {

void RunnerCamera::InitCamera() {
    engine::GameObject* runner = world().FindWithTag(RunnerTags::PLAYER);
    if (!runner) return;
    lookAt = runner->Weak();
    // The distance set up in the scene becomes the one the camera keeps while following.
    startOffset = transform().position() - runner->transform().position();
}

void RunnerCamera::DoLeanLeft() {
    makeLeanLeft = true;
    makeLeanRight = false;
    // Each call restarts the countdown, so the lean holds as long as calls keep coming within
    // 0.075 seconds.
    leanOff_ = 0.075f;
}

void RunnerCamera::DoLeanRight() {
    makeLeanRight = true;
    makeLeanLeft = false;
    leanOff_ = 0.075f;
}

void RunnerCamera::DisableLean() { makeLeanLeft = makeLeanRight = false; }

void RunnerCamera::Shake() {
    isShakeEnabled = true;
    shakeDuration = 0.25f;
}

void RunnerCamera::LateUpdate() { Follow(engine::Time::deltaTime()); }

void RunnerCamera::Follow(float dt) {
    // Looked up again whenever the reference is empty, so the runner may appear after the camera.
    if (!lookAt) InitCamera();
    engine::GameObject* runner = lookAt.get();
    if (!runner) return;
    const glm::vec3 r = runner->transform().position();
    // X stays 0, so lane changes never move the camera sideways, and the height stays between 3
    // and 5.
    const glm::vec3 wanted(0.0f, std::clamp(r.y + startOffset.y, 3.0f, 5.0f), r.z + startOffset.z);
    glm::vec3 position = wanted;
    if (transiton <= 1.0f) {
        const float t = std::clamp(transiton, 0.0f, 1.0f);
        // A quarter of the way in, the default offset (0, 5, 5) still adds 3.75 up and 3.75 back.
        position = wanted + animationOffset * (1.0f - t);
        if (animationDuration > 0.0f)
            transiton += dt / animationDuration;
        else
            transiton = 2.0f;
    }
    // The shake wobbles around the followed point and leaves it where it was.
    if (isShakeEnabled) {
        if (shakeDuration > 0.0f) {
            auto next = [this] {
                seed_ = seed_ * 1664525u + 1013904223u;
                // The top 24 bits of the seed, scaled to the range from -1 up to but not including
                // 1.
                return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            };
            glm::vec3 p(next(), next(), next());
            if (glm::length(p) > 1.0f) p = glm::normalize(p);
            shakeOffset_ = p * shakeAmount;
            shakeDuration -= dt * decreaseFactor;
        } else {
            // Without this reset the last wobble would stay added to every later position.
            shakeOffset_ = glm::vec3(0.0f);
            isShakeEnabled = false;
        }
    }
    transform().SetPosition(position + shakeOffset_);
    if (transiton <= 1.0f) transform().LookAt(r + lookOffset);

    if (leanOff_ > 0.0f) {
        leanOff_ -= dt;
        if (leanOff_ <= 0.0f) DisableLean();
    }
    const float target = makeLeanLeft ? leanAngle : makeLeanRight ? -leanAngle : 0.0f;
    const float rate = makeLeanLeft || makeLeanRight ? leanSpeed : leanBackSpeed;
    const float before = roll_;
    // The clamp keeps a long frame from overshooting: at speed 5 and a 0.02 second frame, a tenth
    // of the remaining angle is covered.
    roll_ += (target - roll_) * std::clamp(rate * dt, 0.0f, 1.0f);
    if (roll_ != before) {
        glm::vec3 e = transform().eulerAngles();
        e.z = roll_;
        transform().SetEulerAngles(e);
    }
}

} // namespace tolvane
