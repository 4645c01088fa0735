#pragma once
#include "engine/core/Component.h"
#include "engine/input/GestureListener.h"

namespace tolvane {

// The map camera of the exploration: looks down at 45 degrees onto its panning rig; two fingers zoom.
class IzoCamera : public engine::Component, public engine::GestureListener {
public:
    static constexpr float CAMERA_DISTANCE_FROM_DRAGON = 45.0f;
    float cameraDistanceMin = 30.0f;
    float cameraDistanceMax = 100.0f;
    float cameraDistance = CAMERA_DISTANCE_FROM_DRAGON;

    // 0 or less means the default; then kept within the limits.
    float ValidDistance(float d) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPinch(const engine::PinchGesture& pinch) override;

private:
    void Place();
    bool listening_ = false;
};

} // namespace tolvane
