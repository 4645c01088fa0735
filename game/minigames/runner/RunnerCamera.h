#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace tolvane {

// The chase camera behind the runner: glides in over the opening second, follows the runner's
// lane-free line and height, leans into lane changes and shakes on a hit.
class RunnerCamera : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> lookAt;
    glm::vec3 startOffset{0.0f};
    float transiton = 0.0f;
    float animationDuration = 1.0f;
    glm::vec3 animationOffset{0.0f, 5.0f, 5.0f};
    float shakeDuration = 0.0f;
    float shakeAmount = 0.25f;
    float decreaseFactor = 1.0f;
    bool isShakeEnabled = false;
    bool makeLeanLeft = false, makeLeanRight = false;
    float leanAngle = 7.5f, leanSpeed = 5.0f, leanBackSpeed = 6.0f;
    glm::vec3 lookOffset{0.0f, 1.0f, 0.0f}; // where it looks, from the runner, while gliding in

    void LateUpdate() override;
    void InitCamera();
    void DoLeanLeft();
    void DoLeanRight();
    void DisableLean();
    void Shake();
    float Roll() const { return roll_; }

private:
    void Follow(float dt);
    float roll_ = 0.0f; // degrees, + leans left
    float leanOff_ = 0.0f; // game seconds until the lean flags clear
    glm::vec3 shakeOffset_{0.0f};
    uint32_t seed_ = 12345;
};

} // namespace tolvane
