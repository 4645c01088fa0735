#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/GestureListener.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

namespace tolvane {

// The panning rig the map camera hangs on: one finger slides the map (never beyond the home's
// bounds), two fingers turn it, and while the dragon walks the rig glides after it.
class TouchCamera : public engine::Component, public engine::GestureListener {
public:
    float border = 665.0f;
    bool shouldCameraFollowDragon = true;
    int64_t screenTouchTimestamp = 0;
    bool hasStartedOverGui = false;
    std::optional<glm::vec2> lastTouchPosition;
    glm::vec3 groundPoint{0.0f};

    // Whether a ground point lies within CENTER +- border on both horizontal axes.
    bool InsideBounds(const glm::vec3& point) const;
    // The rig's move for a finger movement (pixels): scaled to the view, turned into the rig's
    // horizontal directions, and times -5.
    static glm::vec3 PanMove(const glm::vec2& fingerDelta, float orthographicSize, float pixelHeight,
                             const glm::vec3& rigRight, const glm::vec3& rigForward);
    // The follow step towards the dragon: 2.5 x distance x dt, never past it.
    static glm::vec3 FollowStep(const glm::vec3& rig, const glm::vec3& dragon, float dt);
    void ToggleCameraFollowDragon();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDrag(const engine::DragGesture& drag) override;
    void OnTwist(const engine::TwistGesture& twist) override;
    void OnFinger(const engine::FingerGesture& finger) override;

private:
    bool listening_ = false;
    int fingers_ = 0;
    std::optional<glm::vec2> currentTouch_;
};

} // namespace tolvane
