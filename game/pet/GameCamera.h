#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/input/GestureListener.h"
#include "game/core/DragonStadium.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tolvane {

// The orbit camera of the regular view: circles the dragon at a distance that suits its stage; one
// finger turns it round and up and down, two fingers zoom.
class GameCamera : public engine::Component, public engine::GestureListener {
public:
    static constexpr float MOBILE_X_SPEED = 0.25f;
    static constexpr float MOBILE_Y_SPEED = 1.1f;
    static constexpr float MOUSE_X_SPEED = 20.0f;
    static constexpr float MOUSE_Y_SPEED = 120.0f;

    // The stage's starting distance, nearest and farthest zoom, and the ball game's distance.
    struct Distances {
        float distance, distanceMin, distanceMax, fetch;
    };
    static Distances DistancesFor(DragonStadium stage);

    float distance = 20.0f;
    float distanceMin = 13.0f;
    float distanceMax = 35.0f;
    float yMinLimit = 30.0f;
    float yMaxLimit = 90.0f;
    float xMinLimit = 0.0f;
    float xMaxLimit = 360.0f;
    bool allowRotate360 = true;
    float dragonHeight = 1.0f;
    bool useCustomDragonHeight = false;
    float customDragonHeight = 4.0f;
    bool ignoreOverGui = false;

    float x = 0.0f; // yaw, degrees
    float y = 0.0f; // pitch, degrees
    engine::WeakRef<engine::GameObject> target;
    glm::vec3 negDistance{0.0f};
    bool hasStartedOverGui = false;

    void setX(float yaw) { x = yaw; }
    void setY(float pitch) { y = pitch; }
    void UpdateNegDistance(float z) { negDistance.z = z; }
    Distances GetInitialDistances() const;
    Distances GetFetchDistances() const;
    void SetInitialDistances();
    // Lowers the pitch a degree at a time until it is no longer above `pitch`.
    engine::Routine smoothMoveDowntoY(float pitch);
    static float ClampAngle(float angle, float min, float max);
    // Brings both angles into 0..360 (when allowed) and clamps them to the limits.
    void NormalizeAngles();
    // Where the camera stands for the current angles around a target point.
    glm::vec3 OrbitPosition(const glm::vec3& dragonPosition) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDrag(const engine::DragGesture& drag) override;
    void OnPinch(const engine::PinchGesture& pinch) override;
    void OnFinger(const engine::FingerGesture& finger) override;

private:
    void Place();
    bool listening_ = false;
    bool found_ = false;
    glm::vec2 pendingDrag_{0.0f};
    int fingers_ = 0;
};

} // namespace tolvane
