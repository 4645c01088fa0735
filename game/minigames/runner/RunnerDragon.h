#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Animator;
class GameObject;
}

namespace tolvane {

// The dragon model under the runner: runs, flies up, slides on its belly and wears the
// power-ups' glows.
class RunnerDragon : public engine::Component {
public:
    std::string slideEffect, magnetEffect, invincibleEffect; // templates
    bool isSliding = false;
    float slideDepth = 0.0f; // the squash alone brings it low; its feet stay on the track

    void Start() override;
    void Update() override;

    void Slide();
    void MakeSlide();
    void RecoverFromSlide();
    void FlyUp();
    void StopAnimations();
    void MakeMagnetEffect();
    void RemoveMagnetEffect();
    void MakeInvincibleEffect();
    void RemoveInvincibleEffect();

private:
    engine::Animator* animator_ = nullptr;
    engine::WeakRef<engine::GameObject> slide_, magnet_, invincible_;
    float flyTime_ = 0.0f;
    float baseY_ = 0.0f;
    glm::vec3 baseScale_{1.0f};
};

} // namespace tolvane
