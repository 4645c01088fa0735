#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string_view>

namespace tolvane {

// The feeder camera's moves: "toCauldron" glides it over the pot for stirring, "toMeal" up and back
// so the dragon at the far side of the pot shows while it comes and eats, "toFood" back to the view of
// the whole cooking place.
class FeederCameraAnimator : public engine::Component {
public:
    static constexpr std::string_view TO_CAULDRON = "toCauldron";
    static constexpr std::string_view TO_FOOD = "toFood";
    static constexpr std::string_view TO_MEAL = "toMeal";
    static constexpr float GLIDE_SECONDS = 0.8f;
    // The camera object's name in the home scene.
    static constexpr std::string_view CAMERA_OBJECT = "FeederCamera";

    void Start() override;
    void SetTrigger(std::string_view trigger);
    // Back to where the camera stood when feeding began.
    void Restore();
    void LateUpdate() override;
    bool overCauldron() const { return overCauldron_; }

private:
    engine::WeakRef<engine::GameObject> camera_;
    glm::vec3 foodEye_{0.0f};
    glm::quat foodLook_{1, 0, 0, 0};
    glm::vec3 fromEye_{0.0f}, toEye_{0.0f};
    glm::quat fromLook_{1, 0, 0, 0}, toLook_{1, 0, 0, 0};
    float t_ = 1.0f;
    bool overCauldron_ = false;
};

} // namespace tolvane
