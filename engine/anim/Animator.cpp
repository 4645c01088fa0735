/*
 * Ties a scene component to its AnimatorRuntime and to the world's AnimationSystem. Enabling
 * registers the animator with the system, which then calls Evaluate each frame; disabling or
 * destroying it ends that. Evaluate hands the runtime its owner and the time step, and timed
 * events come back through the handler installed by SetController.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"

#include <cmath>
#include <string>

namespace engine {

Animator::~Animator() {
    if (system_) system_->Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    runtime_.emplace(std::move(controller));
    runtime_->SetUpdateMode(unscaled_ ? AnimatorRuntime::UpdateMode::Unscaled : AnimatorRuntime::UpdateMode::Scaled);
    // The object is known once the component is attached; events go to its receivers.
    runtime_->SetEventHandler([this](std::string_view function, const AnimatorStateInfo&) {
        if (destroyed()) return;
        std::vector<WeakRef<Component>> receivers = std::move(receivers_);
        receivers.clear();
        gameObject().GetComponents(components_);
        // All weak references are taken before the first receiver runs, because a receiver may
        // destroy components or raise another event that refills components_.
        for (Component* c : components_) receivers.push_back(c->Weak(c));
        for (const auto& ref : receivers) {
            Component* c = ref.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            if (auto* r = dynamic_cast<AnimationEventReceiver*>(c)) r->OnAnimationEvent(function);
        }
        receivers.clear();
        receivers_ = std::move(receivers);
    });
}

void Animator::SetFloat(std::string_view name, float v, float dampTime, float deltaTime) {
    if (!runtime_) return;
    if (!(dampTime > 0.0f) || !(deltaTime > 0.0f)) {
        runtime_->SetFloat(name, v);
        return;
    }
    const float current = runtime_->GetFloat(name);
    // Exponential easing: from 0 towards 1 with dampTime 0.1 and deltaTime 0.1 the result is about
    // 0.63. The factor stays below 1 in principle, so a long frame doesn't overshoot.
    runtime_->SetFloat(name, current + (v - current) * (1.0f - std::exp(-deltaTime / dampTime)));
}

void Animator::Evaluate(float dt) {
    if (!runtime_) return;
    runtime_->SetOwner(&gameObject());
    runtime_->Update(dt);
}

void Animator::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    if (runtime_)
        runtime_->SetUpdateMode(unscaled ? AnimatorRuntime::UpdateMode::Unscaled : AnimatorRuntime::UpdateMode::Scaled);
}

void Animator::OnEnable() {
    if (runtime_) runtime_->SetOwner(&gameObject());
    AnimationSystem::Of(world()).Add(*this);
}

void Animator::OnDisable() {
    if (system_) system_->Remove(*this);
}

} // namespace engine
