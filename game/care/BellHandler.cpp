/*
 * Rings a bell on a tap, swings it and summons the dragon through the Feeder above it. A tap can
 * arrive as a hit on the bell's object or as a screen tap tested against a sphere; `lastTapFrame_`
 * lets only one of them ring in a frame.
 */
#include "game/care/BellHandler.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/UiRoot.h"
#include "game/care/CareSound.h"
#include "game/care/Feeder.h"
#include "game/core/RunClock.h"
#include "game/core/Utils.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace tolvane {

void BellHandler::OnEnable() {
    if (listening_) return;
    engine::UiRoot::Of(world()).Gestures().AddListener(this);
    listening_ = true;
}

void BellHandler::OnDisable() {
    if (!listening_) return;
    // The UI root may already be gone, and then there is nothing to unregister from.
    if (auto* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
    listening_ = false;
}

void BellHandler::OnObjectTap(const engine::ObjectTapGesture& tap) {
    if (!tap.object || !tap.object->transform().IsChildOf(transform())) return;
    if (lastTapFrame_ == engine::Time::frameCount()) return;
    lastTapFrame_ = engine::Time::frameCount();
    Ring();
}

void BellHandler::OnTap(const engine::TapGesture& tap) {
    auto* camera = engine::CameraComponent::Main(world());
    auto* ui = engine::UiRoot::Find(world());
    if (!camera || !ui || tap.beganOverUi || !isFeederProcess) return;
    const glm::vec3 centre = transform().TransformPoint({0.0f, -0.4f, 0.0f});
    const engine::Ray ray = camera->ScreenPointToRay(tap.position, ui->Canvas().Size());
    const glm::vec3 dir = glm::normalize(ray.direction);
    const glm::vec3 oc = ray.origin - centre;
    const float b = glm::dot(oc, dir);
    const float radius = BELL_RADIUS * transform().lossyScale().x;
    // Ray against sphere with a unit direction. For a centre 10 ahead and radius 1, b is -10, the
    // discriminant 100 - 99 = 1 and the near hit t = 9. A negative discriminant is a miss, a
    // negative -b a centre behind the camera.
    const float disc = b * b - (glm::dot(oc, oc) - radius * radius);
    if (disc < 0.0f) return;
    const float t = -b - std::sqrt(disc);
    if (t > TAP_RAY_LENGTH || -b < 0.0f) return;
    if (lastTapFrame_ == engine::Time::frameCount()) return;
    lastTapFrame_ = engine::Time::frameCount();
    Ring();
}

bool BellHandler::Ring() {
    if (!isFeederProcess) return false;
    // Push and sound come before the delay check, so quick taps still swing the bell without
    // summoning again.
    speed_ += 260.0f; // the push of the tap
    CareSound::Play(bellSound, 1.0f);
    const int64_t now = RunClock::NowMs();
    // `rangOnce_` lets the first ring through whatever the clock reads.
    if (rangOnce_ && now - lastBellHit < SUMMON_DELAY_MS) return false;
    rangOnce_ = true;
    lastBellHit = now;
    Utils::Log("BellHandler | HandleFingerTap | dragon is summoned");
    Feeder* feeder = GetComponentInParent<Feeder>(true);
    if (!feeder) return false;
    feeder->SummonDragon();
    return true;
}

void BellHandler::Update() {
    // A damped pendulum.
    const float dt = engine::Time::deltaTime();
    speed_ += -angle_ * 60.0f * dt;
    // The floor of 0 keeps a frame longer than about 0.56 s from reversing the speed.
    speed_ *= std::max(0.0f, 1.0f - 1.8f * dt);
    angle_ += speed_ * dt;
    // Shows 35 % of the angle: 40 becomes a tilt of 14 degrees.
    transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(angle_ * 0.35f, 0.0f, 0.0f))));
}

} // namespace tolvane
