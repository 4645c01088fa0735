/*
 * Moves the rig by gestures and by the dragon's position. The finger and drag callbacks only
 * record state; LateUpdate turns it into one move per frame, however many drag events came in,
 * while a twist turns the rig at once. A drag clears shouldCameraFollowDragon and
 * ToggleCameraFollowDragon sets it again; following also needs the animator's walk flag. OnEnable
 * and OnDisable add and remove the listener, and disabling forgets the current touch.
 */
#include "game/pet/TouchCamera.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/UiRoot.h"
#include "game/core/GameClock.h"
#include "game/core/Tags.h"
#include "game/pet/Animations.h"
#include "game/pet/DragonRegular.h"
#include "game/pet/TerrainHeight.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace tolvane {

bool TouchCamera::InsideBounds(const glm::vec3& p) const {
    const float c = DragonRegular::CENTER;
    return std::abs(p.x - c) <= border && std::abs(p.z - c) <= border;
}

glm::vec3 TouchCamera::PanMove(const glm::vec2& fingerDelta, float orthographicSize, float pixelHeight,
                               const glm::vec3& rigRight, const glm::vec3& rigForward) {
    if (!(pixelHeight > 0.0f)) return glm::vec3(0.0f);
    // An orthographic view shows twice orthographicSize over its height, which turns pixels into
    // world units. With size 10 and height 2000, a drag of 100 pixels to the right is 1 unit, and
    // the factor -5 moves the rig 5 units to its left.
    const glm::vec2 scaled = fingerDelta * (2.0f * orthographicSize / pixelHeight);
    auto flat = [](glm::vec3 v) {
        v.y = 0.0f;
        const float l = glm::length(v);
        // A direction that points straight up or down has no horizontal part and gives zero
        // instead of a division by zero.
        return l > 1e-6f ? v / l : glm::vec3(0.0f);
    };
    // Screen y grows downwards, so a finger moving up slides the map forward.
    const glm::vec3 move = flat(rigRight) * scaled.x - flat(rigForward) * scaled.y;
    return -5.0f * move;
}

glm::vec3 TouchCamera::FollowStep(const glm::vec3& rig, const glm::vec3& dragon, float dt) {
    const glm::vec3 to = dragon - rig;
    const float d = glm::length(to);
    if (d <= 1e-6f) return rig;
    // The cap at d keeps a long frame from overshooting: at distance 10 a dt of 0.1 moves 2.5, and
    // from 0.4 on the step is the whole 10.
    const float step = std::min(2.5f * d * dt, d);
    return rig + to / d * step;
}

void TouchCamera::ToggleCameraFollowDragon() {
    shouldCameraFollowDragon = true;
    screenTouchTimestamp = GameClock::GetTime();
}

void TouchCamera::OnEnable() {
    if (engine::GameObject* dragon = world().FindWithTag(Tags::DRAGON))
        transform().SetPosition(dragon->transform().position());
    engine::UiRoot::Of(world()).Gestures().AddListener(this);
    listening_ = true;
}

void TouchCamera::OnDisable() {
    if (listening_)
        if (engine::UiRoot* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
    listening_ = false;
    fingers_ = 0;
    currentTouch_.reset();
    lastTouchPosition.reset();
}

void TouchCamera::OnTwist(const engine::TwistGesture& twist) {
    transform().Rotate(glm::vec3(0.0f, twist.deltaAngle * 0.5f, 0.0f), true);
}

void TouchCamera::OnFinger(const engine::FingerGesture& f) {
    // Held at zero, since a finger that went down before this listener was added can still report
    // its release.
    fingers_ = std::max(0, fingers_ + (f.down ? 1 : -1));
    if (f.down && fingers_ == 1) hasStartedOverGui = f.beganOverUi;
    if (!f.down && fingers_ == 0) currentTouch_.reset();
}

void TouchCamera::OnDrag(const engine::DragGesture& drag) {
    if (drag.beganOverUi) return;
    if (drag.phase == engine::GesturePhase::ENDED) {
        currentTouch_.reset();
        return;
    }
    // The player takes over: the rig stops chasing the dragon.
    shouldCameraFollowDragon = false;
    currentTouch_ = drag.position;
}

void TouchCamera::LateUpdate() {
    // Any other finger count breaks the drag, so the next one starts from a fresh reference point
    // and the map does not jump.
    if (fingers_ != 1 || !currentTouch_) lastTouchPosition.reset();
    engine::GameObject* cameraObject = nullptr;
    for (engine::Transform* child : transform().children())
        if (child->gameObject().GetComponent<engine::CameraComponent>()) cameraObject = &child->gameObject();
    auto* lens = cameraObject ? cameraObject->GetComponent<engine::CameraComponent>() : nullptr;
    if (fingers_ == 1 && currentTouch_ && lens && !hasStartedOverGui) {
        const engine::UiRoot* ui = engine::UiRoot::Find(world());
        const glm::vec2 viewport = ui ? const_cast<engine::UiRoot*>(ui)->Canvas().Size() : glm::vec2(1080, 1920);
        // The ground under the middle of the view (a little off-centre, as the view is tilted).
        const engine::Ray ray = lens->ScreenPointToRay(viewport * 0.5f + glm::vec2(45.0f), viewport);
        // A ray that misses leaves the previous groundPoint in place for the bounds tests below.
        if (TerrainHeight* terrain = TerrainHeight::Find(world()))
            if (auto hit = terrain->Raycast(ray, 300.0f)) groundPoint = *hit;
        if (InsideBounds(groundPoint)) {
            if (!lastTouchPosition) {
                lastTouchPosition = currentTouch_;
            } else {
                const glm::vec3 move = PanMove(*currentTouch_ - *lastTouchPosition, lens->lens.orthographicSize,
                                               viewport.y, transform().right(), transform().forward());
                // A move that would leave the bounds is dropped and lastTouchPosition stays, so
                // the next frame measures the finger's whole travel since the last accepted move.
                if (InsideBounds(groundPoint + move)) {
                    transform().SetPosition(transform().position() + move);
                    lastTouchPosition = currentTouch_;
                }
            }
        }
    }
    engine::GameObject* dragon = world().FindWithTag(Tags::DRAGON);
    auto* animator = dragon ? dragon->GetComponentInChildren<engine::Animator>() : nullptr;
    if (dragon && animator && animator->GetBool(Animations::WALK) && shouldCameraFollowDragon)
        transform().SetPosition(
            FollowStep(transform().position(), dragon->transform().position(), engine::Time::deltaTime()));
}

} // namespace tolvane
