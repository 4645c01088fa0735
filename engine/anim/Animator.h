#pragma once
#include "engine/anim/AnimatorRuntime.h"
#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class AnimationSystem;

// The animation state machine of a scene object: game code sets its parameters, the world advances it once a
// frame after Update (on game time, or on real time while the game is paused when asked), and the renderer
// reads the playing state to pose the model. Timed events go to the object's AnimationEventReceivers.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }
    ~Animator() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool hasController() const { return runtime_.has_value(); }
    AnimatorRuntime* runtime() { return runtime_ ? &*runtime_ : nullptr; }

    void SetTrigger(std::string_view name) {
        if (runtime_) runtime_->SetTrigger(name);
    }
    void ResetTrigger(std::string_view name) {
        if (runtime_) runtime_->ResetTrigger(name);
    }
    void SetBool(std::string_view name, bool v) {
        if (runtime_) runtime_->SetBool(name, v);
    }
    bool GetBool(std::string_view name) const { return runtime_ && runtime_->GetBool(name); }
    void SetFloat(std::string_view name, float v) {
        if (runtime_) runtime_->SetFloat(name, v);
    }
    // Eases a float towards a value with a damping time, as driven parameters (forward, turn) want.
    void SetFloat(std::string_view name, float v, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const { return runtime_ ? runtime_->GetFloat(name) : 0.0f; }
    void SetInteger(std::string_view name, int v) {
        if (runtime_) runtime_->SetInteger(name, v);
    }
    int GetInteger(std::string_view name) const { return runtime_ ? runtime_->GetInteger(name) : 0; }

    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f) {
        return runtime_ && runtime_->Play(state, layer, normalizedTime);
    }
    bool CrossFade(std::string_view state, float duration, int layer = -1) {
        return runtime_ && runtime_->CrossFade(state, duration, layer);
    }
    // Advances by dt now; Update(0) settles transitions at once.
    void Evaluate(float dt);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const {
        return runtime_ ? runtime_->CurrentState(layer) : AnimatorStateInfo{};
    }
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const {
        return runtime_ ? runtime_->NextState(layer) : AnimatorStateInfo{};
    }
    bool IsInTransition(int layer = 0) const { return runtime_ && runtime_->IsInTransition(layer); }
    void AddHook(int layer, std::string_view state, std::shared_ptr<StateMachineHook> hook) {
        if (runtime_) runtime_->AddHook(layer, state, std::move(hook));
    }

    // On real time the animator keeps going while the game's time scale is 0 (a fade over a paused game).
    void SetUnscaledTime(bool unscaled);
    bool unscaledTime() const { return unscaled_; }
    void SetSpeed(float s) {
        if (runtime_) runtime_->SetSpeed(s);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    std::optional<AnimatorRuntime> runtime_;
    AnimationSystem* system_ = nullptr;
    bool unscaled_ = false;
    // Kept between timed events so that telling the receivers allocates nothing; an event handled inside
    // another one's receiver moves it out first and starts from an empty one.
    std::vector<WeakRef<Component>> receivers_;
    std::vector<Component*> components_;
};

} // namespace engine
