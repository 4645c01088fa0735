/*
 * Keeps the map camera above and behind its rig's point at a distance the player can pinch.
 * OnPinch changes cameraDistance, and Place limits it and writes position, angles and lens size.
 * Place also runs on enable and every LateUpdate, so changes made to the distance from outside
 * take effect too.
 */
#include "game/pet/IzoCamera.h"

#include "engine/core/World.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/UiRoot.h"

#include <algorithm>

namespace tolvane {

float IzoCamera::ValidDistance(float d) const {
    if (d <= 0.0f) d = CAMERA_DISTANCE_FROM_DRAGON;
    // With the default limits, 0 becomes 45, 20 becomes 30 and 150 becomes 100.
    return std::clamp(d, cameraDistanceMin, cameraDistanceMax);
}

void IzoCamera::OnEnable() {
    engine::UiRoot::Of(world()).Gestures().AddListener(this);
    listening_ = true;
    Place();
}

void IzoCamera::OnDisable() {
    if (listening_)
        if (engine::UiRoot* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
    listening_ = false;
}

void IzoCamera::OnPinch(const engine::PinchGesture& pinch) {
    // A deltaScale of 1.1 brings the camera 3 units nearer, 0.9 takes it 3 farther.
    cameraDistance += (1.0f - pinch.deltaScale) * 30.0f;
    Place();
}

void IzoCamera::LateUpdate() { Place(); }

void IzoCamera::Place() {
    cameraDistance = ValidDistance(cameraDistance);
    const float d = cameraDistance;
    transform().SetLocalPosition(glm::vec3(0.0f, d, d));
    // Looking back at the rig's point, 45 degrees down.
    transform().SetLocalEulerAngles(glm::vec3(45.0f, 180.0f, 0.0f));
    if (auto* lens = GetComponent<engine::CameraComponent>())
        if (lens->lens.projection == engine::Camera::Projection::Orthographic) lens->lens.orthographicSize = d * 1.1f;
}

} // namespace tolvane
