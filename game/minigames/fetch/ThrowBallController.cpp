/*
 * Runs the stand-alone swipe throw: spawns a ball at rest, lets a drag carry it, then throws it or
 * brings it back. OnDrag turns gestures into Press, DragTo and Release, which feed the SwipeThrow
 * rules in that order. They share the weak ball_, dragging_ and returning_, where a negative
 * returning_ means that no return is under way. A throw schedules the next spawn, which also
 * removes the thrown ball.
 */
#include "game/minigames/fetch/ThrowBallController.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/UiRoot.h"
#include "game/minigames/fetch/Ball.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace tolvane {

ThrowBallController* ThrowBallController::instance = nullptr;

void ThrowBallController::Awake() { instance = this; }

void ThrowBallController::OnDestroy() {
    // Another controller may have taken over in its Awake, so the pointer is cleared only while it
    // still names this one.
    if (instance == this) instance = nullptr;
}

void ThrowBallController::Start() {
    Invoke(
        "spawn", [this] { SpawnBall(); }, SPAWN_DELAY);
}

void ThrowBallController::OnEnable() {
    if (listening_) return;
    engine::UiRoot::Of(world()).Gestures().AddListener(this);
    listening_ = true;
}

void ThrowBallController::OnDisable() {
    if (!listening_) return;
    if (auto* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
    listening_ = false;
}

void ThrowBallController::SpawnBall() {
    // Drag and return state belong to the old ball, so they are reset with it, even when no new
    // ball can be made.
    if (engine::GameObject* old = ball_.get()) world().Destroy(old);
    ball_ = {};
    dragging_ = false;
    returning_ = -1.0f;
    if (ballPrefab.empty()) return;
    engine::GameObject* made = world().Instantiate(ballPrefab);
    if (!made) return;
    made->transform().SetPosition(restPosition);
    // Nothing to bump into until it flies.
    for (engine::Collider* c : made->GetComponentsInChildren<engine::Collider>()) c->SetEnabled(false);
    if (auto* body = made->GetComponent<engine::Rigidbody>()) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
    ball_ = made->Weak();
}

void ThrowBallController::Press() {
    if (!ball_) return;
    // A thrown ball cannot be grabbed again. One gliding back can, and clearing returning_ below
    // keeps Update from pulling it out of the hand.
    if (auto* b = ball_->GetComponent<Ball>(); b && b->thrown) return;
    dragging_ = true;
    returning_ = -1.0f;
    rules.Begin();
    // The starting position is the first sample; SwipeThrow::Release needs three before it gives a
    // velocity.
    rules.Record(ball_->transform().position(), engine::Time::time());
}

void ThrowBallController::DragTo(const glm::vec3& p, float time) {
    if (!dragging_ || !ball_) return;
    // On the plane through the ball facing the camera: its depth stays.
    const glm::vec3 at(p.x, p.y, ball_->transform().position().z);
    ball_->transform().SetPosition(at);
    rules.Record(at, time);
}

void ThrowBallController::Release(float time) {
    if (!dragging_ || !ball_) return;
    dragging_ = false;
    const glm::vec3 at = ball_->transform().position();
    const auto velocity = rules.Release(at, time);
    if (!velocity) {
        returning_ = 0.0f;
        returnFrom_ = at;
        return;
    }
    for (engine::Collider* c : ball_->GetComponentsInChildren<engine::Collider>()) c->SetEnabled(true);
    if (auto* body = ball_->GetComponent<engine::Rigidbody>()) {
        // The body has to stop being kinematic before the force is added, since a kinematic body
        // does not respond to forces.
        body->SetKinematic(false);
        body->SetUseGravity(true);
        body->AddForce(*velocity * factor);
    }
    if (auto* b = ball_->GetComponent<Ball>()) b->Throw(rules.CurveFactor());
    // Leaves a single timer running, so an earlier one cannot replace the ball before its full
    // delay is over.
    CancelInvoke("spawn");
    Invoke(
        "spawn", [this] { SpawnBall(); }, SPAWN_DELAY);
}

void ThrowBallController::Update() {
    if (returning_ < 0.0f || !ball_) return;
    returning_ += engine::Time::deltaTime();
    const float t = std::min(returning_ / RETURN_TIME, 1.0f);
    // A straight glide at even speed: at a quarter of RETURN_TIME the ball has covered a quarter
    // of the way. t is capped at 1, so it ends exactly at rest.
    ball_->transform().SetPosition(returnFrom_ + (restPosition - returnFrom_) * t);
    if (t >= 1.0f) returning_ = -1.0f;
}

void ThrowBallController::OnDrag(const engine::DragGesture& drag) {
    engine::CameraComponent* cam = engine::CameraComponent::Main(world());
    engine::UiRoot* ui = engine::UiRoot::Find(world());
    if (!cam || !ui || !ball_ || drag.beganOverUi) return;
    const glm::vec2 size = ui->Canvas().Size();
    if (drag.phase == engine::GesturePhase::BEGAN) {
        const auto shown = cam->WorldToScreenPoint(ball_->transform().position(), size);
        // Measured from where the drag began, not from where the finger is now, so the ball must
        // have been under the starting touch.
        if (shown && glm::length(*shown - drag.start) <= GRAB_RADIUS) Press();
    }
    if (!dragging_) return;
    const engine::Ray ray = cam->ScreenPointToRay(drag.position, size);
    const glm::vec3 normal = cam->transform().forward();
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) > 1e-4f) {
        // Distance along the ray to the plane through the ball that faces the camera: a ball 10
        // ahead with facing 0.5 gives 20. A ray almost parallel to the plane would divide by
        // nearly zero, and a t of 0 or less is not in front, so the ball then stays put.
        const float t = glm::dot(ball_->transform().position() - ray.origin, normal) / facing;
        if (t > 0.0f) DragTo(ray.origin + ray.direction * t, engine::Time::time());
    }
    // Comes after the move, so the throw is judged from the last dragged position.
    if (drag.phase == engine::GesturePhase::ENDED) Release(engine::Time::time());
}

} // namespace tolvane
