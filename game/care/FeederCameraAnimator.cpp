/*
 * Glides the scene camera between three views of the cauldron. Start remembers the camera's
 * resting pose, SetTrigger works out a target pose from it and LateUpdate blends towards that;
 * Restore jumps straight back to rest. Until Start has found the camera, the other methods do
 * nothing.
 */
#include "game/care/FeederCameraAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/Names.h"
#include <glm/geometric.hpp>

#include <algorithm>

namespace tolvane {

void FeederCameraAnimator::Start() {
    engine::GameObject* cam = world().Find(CAMERA_OBJECT, true);
    if (!cam) return;
    camera_ = cam->Weak();
    foodEye_ = cam->transform().position();
    foodLook_ = cam->transform().rotation();
}

void FeederCameraAnimator::SetTrigger(std::string_view trigger) {
    engine::GameObject* cam = camera_.get();
    if (!cam) return;
    const bool toCauldron = trigger == TO_CAULDRON;
    // An unknown trigger returns before anything is changed, so a glide under way carries on.
    if (trigger != TO_CAULDRON && trigger != TO_FOOD && trigger != TO_MEAL) return;
    // Starting from the present pose lets a new trigger interrupt a glide without a jump.
    fromEye_ = cam->transform().position();
    fromLook_ = cam->transform().rotation();
    const glm::vec3 pot = transform().position() + glm::vec3(0.0f, 2.6f, 0.0f);
    // Level direction from the pot to the resting camera. The two must differ in x or z, as a zero
    // vector can't be normalised.
    const glm::vec3 away = glm::normalize(glm::vec3(foodEye_.x - pot.x, 0.0f, foodEye_.z - pot.z));
    // Borrows the camera to let LookAt work out the target rotation, then puts its pose back, so
    // the view does not move yet.
    auto aim = [&](const glm::vec3& eye, const glm::vec3& at) {
        toEye_ = eye;
        const glm::vec3 saved = cam->transform().position();
        const glm::quat savedRot = cam->transform().rotation();
        cam->transform().SetPosition(eye);
        cam->transform().LookAt(at);
        toLook_ = cam->transform().rotation();
        cam->transform().SetPosition(saved);
        cam->transform().SetRotation(savedRot);
    };
    if (toCauldron) {
        // Close over the rim, looking down into the soup.
        aim(pot + away * 6.5f + glm::vec3(0.0f, 7.5f, 0.0f), pot);
    } else if (trigger == TO_MEAL) {
        // High and further back: the dragon's place at the far side of the pot shows over its rim.
        glm::vec3 dragon = pot - away * 6.0f;
        if (engine::GameObject* d = world().Find(Names::FEEDER_DESTINATION_POINT)) dragon = d->transform().position();
        // Halfway between pot and dragon, at 0.7 below pot's height, since the dragon's own height
        // is replaced by pot.y - 1.4.
        const glm::vec3 middle = (pot + glm::vec3(dragon.x, pot.y - 1.4f, dragon.z)) * 0.5f;
        aim(pot + away * 10.0f + glm::vec3(0.0f, 11.0f, 0.0f), middle);
    } else {
        toEye_ = foodEye_;
        toLook_ = foodLook_;
    }
    overCauldron_ = toCauldron;
    t_ = 0.0f;
}

void FeederCameraAnimator::Restore() {
    engine::GameObject* cam = camera_.get();
    if (!cam) return;
    // Marks the glide as finished, or LateUpdate would pull the camera away again.
    t_ = 1.0f;
    overCauldron_ = false;
    cam->transform().SetPosition(foodEye_);
    cam->transform().SetRotation(foodLook_);
}

void FeederCameraAnimator::LateUpdate() {
    engine::GameObject* cam = camera_.get();
    if (!cam || t_ >= 1.0f) return;
    t_ = std::min(1.0f, t_ + engine::Time::deltaTime() / GLIDE_SECONDS);
    // Eases in and out: a quarter of the time gives about 0.16 of the way, half gives 0.5.
    const float e = t_ * t_ * (3.0f - 2.0f * t_);
    cam->transform().SetPosition(fromEye_ + (toEye_ - fromEye_) * e);
    cam->transform().SetRotation(glm::slerp(fromLook_, toLook_, e));
}

} // namespace tolvane
