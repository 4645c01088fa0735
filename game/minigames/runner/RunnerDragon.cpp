/*
 * Poses and animates the dragon model and manages the effects attached to it. Start records the
 * resting height and scale, which Slide changes and RecoverFromSlide restores, so Start has to run
 * before either. Flying is an animator flag with a timer that Update counts down, while a slide
 * lasts until it is ended by a call.
 */
#include "game/minigames/runner/RunnerDragon.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/pet/Animations.h"

namespace tolvane {

namespace {
// An empty template name or a failed instantiation gives an empty reference, which Drop accepts.
engine::WeakRef<engine::GameObject> Make(engine::Component& owner, const std::string& effect) {
    if (effect.empty()) return {};
    engine::GameObject* made = owner.world().Instantiate(effect, &owner.transform());
    return made ? made->Weak() : engine::WeakRef<engine::GameObject>{};
}
void Drop(engine::Component& owner, engine::WeakRef<engine::GameObject>& effect) {
    if (engine::GameObject* o = effect.get()) owner.world().Destroy(o);
    effect = {};
}
} // namespace

void RunnerDragon::Start() {
    animator_ = GetComponent<engine::Animator>();
    // The animator may sit on this object or on a child; without one the poses and effects still
    // work.
    if (!animator_) animator_ = GetComponentInChildren<engine::Animator>();
    if (animator_) {
        animator_->SetBool(Animations::WALK, true);
        animator_->SetSpeed(1.8f); // a run, not the home's stroll
    }
    baseY_ = transform().localPosition().y;
    baseScale_ = transform().localScale();
}

void RunnerDragon::Update() {
    if (flyTime_ <= 0.0f) return;
    flyTime_ -= engine::Time::deltaTime();
    if (flyTime_ <= 0.0f && animator_) animator_->SetBool(Animations::FLY_FLAG, false);
}

void RunnerDragon::FlyUp() {
    // Flying cancels a slide first, so the squashed pose and its effect do not carry over into the
    // air.
    if (isSliding) RecoverFromSlide();
    // Calling again in flight restarts the 0.8 seconds.
    flyTime_ = 0.8f;
    if (animator_) animator_->SetBool(Animations::FLY_FLAG, true);
}

void RunnerDragon::Slide() {
    isSliding = true;
    glm::vec3 p = transform().localPosition();
    p.y = baseY_ - slideDepth;
    transform().SetLocalPosition(p);
    // Flat on its belly, nose first.
    transform().SetLocalScale(baseScale_ * glm::vec3(1.15f, 0.55f, 1.15f));
    slide_ = Make(*this, slideEffect);
}

void RunnerDragon::MakeSlide() {
    // Slide makes a new effect each time, so this guard keeps a repeated request from losing track
    // of the running one.
    if (!isSliding) Slide();
}

void RunnerDragon::RecoverFromSlide() {
    isSliding = false;
    glm::vec3 p = transform().localPosition();
    p.y = baseY_;
    transform().SetLocalPosition(p);
    transform().SetLocalScale(baseScale_);
    Drop(*this, slide_);
}

void RunnerDragon::StopAnimations() {
    // Speed zero freezes the current pose; the flags stay as they are.
    if (animator_) animator_->SetSpeed(0.0f);
}

void RunnerDragon::MakeMagnetEffect() {
    // Dropping the old effect first means a renewed activation never leaves two on the model.
    Drop(*this, magnet_);
    magnet_ = Make(*this, magnetEffect);
}
void RunnerDragon::RemoveMagnetEffect() { Drop(*this, magnet_); }
void RunnerDragon::MakeInvincibleEffect() {
    Drop(*this, invincible_);
    invincible_ = Make(*this, invincibleEffect);
}
void RunnerDragon::RemoveInvincibleEffect() { Drop(*this, invincible_); }

} // namespace tolvane
