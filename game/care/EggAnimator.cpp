/*
 * Moves the egg by setting its local height and rotation anew each frame, from the state name and
 * the time since Play last set it. Awake must run before the first Update, because it records the
 * resting height that the bob is added to.
 */
#include "game/care/EggAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/care/CareSound.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace tolvane {

void EggAnimator::Awake() { baseY_ = transform().localPosition().y; }

void EggAnimator::Play(std::string_view state) {
    state_ = std::string(state);
    time_ = 0.0f;
}

void EggAnimator::shakeEgg() { std::swap(shake_, nothing_); }

void EggAnimator::playBrokenBottleSound() { CareSound::Play(vaporSound, 1.0f); }

void EggAnimator::Update() {
    time_ += engine::Time::deltaTime();
    float tilt = 0.0f, bob = 0.0f;
    // A slow breathing at rest, so the egg feels alive.
    const float breathe = std::sin(float(engine::Time::time()) * 1.6f);
    if (state_ == IDLE) {
        // One wobble that dies out over a second.
        const float k = std::exp(-time_ * 3.5f);
        // After half a second k is about 0.17, so the swing has shrunk from 14 degrees to about
        // 2.4.
        tilt = 14.0f * k * std::sin(time_ * 18.0f);
        bob = 0.08f * k * std::fabs(std::sin(time_ * 18.0f));
    } else if (state_ == IDLE_LOOPED) {
        // Restless rocking: the dragon inside wants out.
        tilt = 9.0f * std::sin(time_ * 11.0f) + 4.0f * std::sin(time_ * 23.0f);
        bob = 0.05f * std::fabs(std::sin(time_ * 11.0f));
    } else {
        tilt = 1.5f * breathe;
    }
    if (shake_) tilt += 6.0f * std::sin(time_ * 40.0f);
    glm::vec3 p = transform().localPosition();
    // Built from the stored height, not the current one, so the bobs do not add up over frames.
    p.y = baseY_ + bob;
    transform().SetLocalPosition(p);
    transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, tilt))) *
                                 glm::quat(glm::radians(glm::vec3(tilt * 0.4f, 0.0f, 0.0f))));
}

} // namespace tolvane
