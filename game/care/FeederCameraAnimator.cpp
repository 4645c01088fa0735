#include "game/care/FeederCameraAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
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
    if (trigger != TO_CAULDRON && trigger != TO_FOOD) return;
    fromEye_ = cam->transform().position();
    fromLook_ = cam->transform().rotation();
    if (toCauldron) {
        // Close over the rim, looking down into the soup.
        const glm::vec3 pot = transform().position() + glm::vec3(0.0f, 2.6f, 0.0f);
        const glm::vec3 away = glm::normalize(glm::vec3(foodEye_.x - pot.x, 0.0f, foodEye_.z - pot.z));
        toEye_ = pot + away * 6.5f + glm::vec3(0.0f, 7.5f, 0.0f);
        const glm::vec3 saved = cam->transform().position();
        const glm::quat savedRot = cam->transform().rotation();
        cam->transform().SetPosition(toEye_);
        cam->transform().LookAt(pot);
        toLook_ = cam->transform().rotation();
        cam->transform().SetPosition(saved);
        cam->transform().SetRotation(savedRot);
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
    t_ = 1.0f;
    overCauldron_ = false;
    cam->transform().SetPosition(foodEye_);
    cam->transform().SetRotation(foodLook_);
}

void FeederCameraAnimator::LateUpdate() {
    engine::GameObject* cam = camera_.get();
    if (!cam || t_ >= 1.0f) return;
    t_ = std::min(1.0f, t_ + engine::Time::deltaTime() / GLIDE_SECONDS);
    const float e = t_ * t_ * (3.0f - 2.0f * t_);
    cam->transform().SetPosition(fromEye_ + (toEye_ - fromEye_) * e);
    cam->transform().SetRotation(glm::slerp(fromLook_, toLook_, e));
}

} // namespace tolvane
