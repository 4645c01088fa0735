/*
 * Turns a finger press into a thrown pebble. The component listens for gestures while enabled,
 * OnFinger filters out unwanted touches, and Shoot makes the prefab, aims it through the camera
 * and gives it speed. Start must have found a camera, or one must be set, before Shoot can make
 * anything.
 */
#include "game/minigames/cave/TouchShoots.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/UiRoot.h"
#include "game/core/FeedbackSound.h"

#include <glm/geometric.hpp>

namespace tolvane {

void TouchShoots::Start() {
    if (!cam) {
        if (engine::CameraComponent* main = engine::CameraComponent::Main(world())) cam = main->Weak(main);
    }
    // Computed once, so later camera turns do not move the spawn offset, though Shoot aims with
    // the camera as it then stands.
    if (engine::CameraComponent* c = cam.get()) cameraForward = c->transform().forward() * 2.0f;
    if (!audioSource) audioSource = FeedbackSound::Find(world());
}

void TouchShoots::OnEnable() {
    if (listening_) return;
    engine::UiRoot::Of(world()).Gestures().AddListener(this);
    listening_ = true;
}

void TouchShoots::OnDisable() {
    if (!listening_) return;
    // Without a UI root there is no list to leave, but the flag is still cleared so that OnEnable
    // can register again.
    if (auto* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
    listening_ = false;
}

void TouchShoots::OnFinger(const engine::FingerGesture& finger) {
    if (!finger.down) return;
    hasStartedOverGui = finger.beganOverUi;
    if (hasStartedOverGui) return;
    // A second finger joining the first throws nothing.
    if (auto* ui = engine::UiRoot::Find(world()); ui && ui->Gestures().Touches().size() > 1) return;
    Shoot(finger.position);
}

engine::GameObject* TouchShoots::Shoot(glm::vec2 screenPoint) {
    engine::CameraComponent* c = cam.get();
    auto* ui = engine::UiRoot::Find(world());
    if (!c || !ui || prefab.empty()) return nullptr;
    engine::GameObject* made =
        world().Instantiate(prefab, transform().position() + cameraForward, glm::quat(1, 0, 0, 0));
    if (!made) return nullptr;
    touchPosition = screenPoint;
    ray = c->ScreenPointToRay(touchPosition, ui->Canvas().Size());
    const float length = glm::length(ray.direction);
    // A ray of almost no length gives a zero direction, and so a zero velocity, rather than a
    // division by nearly zero.
    const glm::vec3 direction = length > 1e-5f ? ray.direction / length : glm::vec3(0.0f);
    if (auto* body = made->GetComponent<engine::Rigidbody>()) body->SetVelocity(direction * THROW_SPEED);
    // Schedules the removal at once, so pebbles do not pile up whatever they hit.
    world().Destroy(made, PROJECTILE_LIFETIME);
    if (audioSource && !shootSfx.empty()) audioSource->PlayOneShot(shootSfx);
    return made;
}

} // namespace tolvane
