/*
 * Keeps the camera on an orbit around the dragon, with x as the turn about the vertical axis, y as
 * the tilt, both in degrees, and distance as the radius. Gestures arrive separately from
 * placement: OnDrag adds up movement, OnFinger counts fingers and OnPinch changes the distance.
 * LateUpdate then applies the collected drag, clears it and calls Place, which limits the angles
 * and moves the camera.
 */
#include "game/pet/GameCamera.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiRoot.h"
#include "game/core/Tags.h"
#include "game/pet/DragonMemory.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace tolvane {

GameCamera::Distances GameCamera::DistancesFor(DragonStadium stage) {
    switch (stage) {
    case DragonStadium::TEEN: return {22.0f, 15.0f, 40.0f, 28.0f};
    case DragonStadium::ADULT:
    case DragonStadium::ADULT_WITH_EGG: return {24.0f, 20.0f, 42.0f, 30.0f};
    // Stages not listed above, the egg among them, use these values.
    default: return {17.5f, 10.0f, 40.0f, 24.0f};
    }
}

GameCamera::Distances GameCamera::GetInitialDistances() const { return DistancesFor(DragonMemory::getDragonStadium()); }
GameCamera::Distances GameCamera::GetFetchDistances() const { return DistancesFor(DragonMemory::getDragonStadium()); }

void GameCamera::SetInitialDistances() {
    const Distances d = GetInitialDistances();
    distance = d.distance;
    distanceMin = d.distanceMin;
    distanceMax = d.distanceMax;
}

// Only ever lowers y, in whole degrees, so it can end just under the target: from 45.5 towards 30
// it stops at 29.5. A y already at or below pitch is left as it is.
engine::Routine GameCamera::smoothMoveDowntoY(float pitch) {
    while (y > pitch) {
        y -= 1.0f;
        co_await engine::WaitForSeconds(0.001f);
    }
}

float GameCamera::ClampAngle(float angle, float min, float max) { return std::clamp(angle, min, max); }

void GameCamera::NormalizeAngles() {
    // Wrapping comes before the limits and covers one turn: 370 becomes 10 and -20 becomes 340.
    // Without it an angle past a limit just stops there.
    if (allowRotate360) {
        if (y < 0.0f) y += 360.0f;
        if (y > 360.0f) y -= 360.0f;
        if (x < 0.0f) x += 360.0f;
        if (x > 360.0f) x -= 360.0f;
    }
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    x = ClampAngle(x, xMinLimit, xMaxLimit);
}

glm::vec3 GameCamera::OrbitPosition(const glm::vec3& dragonPosition) const {
    const glm::quat rotation =
        glm::angleAxis(glm::radians(x), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(y), glm::vec3(1, 0, 0));
    // With both angles and negDistance at zero, distance 20 and height 4, the camera sits 20 units
    // back along z and 2 units up.
    return dragonPosition + rotation * glm::vec3(negDistance.x, negDistance.y, -distance) +
           glm::vec3(0.0f, dragonHeight * 0.5f, 0.0f);
}

void GameCamera::Start() {
    const glm::vec3 e = transform().eulerAngles();
    // The axes cross over: x turns about the vertical axis, so it comes from the Euler y, and y
    // from the Euler x.
    x = e.y;
    y = e.x;
    SetInitialDistances();
}

void GameCamera::OnEnable() {
    engine::UiRoot::Of(world()).Gestures().AddListener(this);
    listening_ = true;
}

void GameCamera::OnDisable() {
    if (listening_)
        if (engine::UiRoot* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
    listening_ = false;
    // Finger lifts are not heard while disabled, so a kept count could stay above one and block
    // later drags.
    pendingDrag_ = glm::vec2(0.0f);
    fingers_ = 0;
}

void GameCamera::OnFinger(const engine::FingerGesture& f) {
    // A finger pressed before listening began sends only its lift; the floor at zero keeps that
    // from making the count negative.
    fingers_ = std::max(0, fingers_ + (f.down ? 1 : -1));
    // Only the first finger decides whether a pinch counts as begun over the interface.
    if (f.down && fingers_ == 1) hasStartedOverGui = f.beganOverUi;
}

void GameCamera::OnDrag(const engine::DragGesture& drag) {
    if (drag.beganOverUi && !ignoreOverGui) return;
    pendingDrag_ += drag.delta;
}

void GameCamera::OnPinch(const engine::PinchGesture& pinch) {
    if (hasStartedOverGui && !ignoreOverGui) return;
    // Spreading the fingers moves closer: a scale of 1.1 takes off 3 units, and 0.9 adds 3.
    distance += (1.0f - pinch.deltaScale) * 30.0f;
    distance = std::clamp(distance, distanceMin, distanceMax);
}

void GameCamera::LateUpdate() {
    if (!found_) {
        found_ = true;
        if (engine::GameObject* dragon = world().FindWithTag(Tags::DRAGON)) {
            target = dragon->Weak();
            if (useCustomDragonHeight) {
                dragonHeight = customDragonHeight;
            } else if (auto* box = dragon->GetComponentInChildren<engine::BoxCollider>()) {
                // Collider height times the dragon's scale: a box 2 high at scale 1.5 gives 3.
                dragonHeight = box->size().y * dragon->transform().lossyScale().y;
            }
        }
    }
    // Repeated here for distances or limits that were changed outside OnPinch.
    distance = std::clamp(distance, distanceMin, distanceMax);
    if (fingers_ <= 1 && pendingDrag_ != glm::vec2(0.0f)) {
        const float dt = engine::Time::deltaTime();
        // Screen y grows downwards: dragging up raises the view.
        x += pendingDrag_.x * MOBILE_X_SPEED * dt * distance;
        y += pendingDrag_.y * MOBILE_Y_SPEED * dt;
    }
    // Cleared even when two fingers kept it from being applied, or the view would jump once one is
    // lifted.
    pendingDrag_ = glm::vec2(0.0f);
    Place();
}

void GameCamera::Place() {
    NormalizeAngles();
    engine::GameObject* dragon = target.get();
    if (!dragon) return;
    const glm::vec3 focus = dragon->transform().position();
    const glm::quat rotation =
        glm::angleAxis(glm::radians(x), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(y), glm::vec3(1, 0, 0));
    transform().SetPositionAndRotation(OrbitPosition(focus), rotation);
}

} // namespace tolvane
