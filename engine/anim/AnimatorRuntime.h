#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineHook.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// One model's running state machines: parameter values, each layer's state, cross-fades, hooks and events.
class AnimatorRuntime {
public:
    enum class UpdateMode { Scaled, Unscaled };
    using EventHandler = std::function<void(std::string_view function, const AnimatorStateInfo& state)>;

    explicit AnimatorRuntime(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController* Controller() const { return controller_.get(); }

    // Parameters are found by kind and name; unknown names do nothing (and read as 0/false).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(AnimatorParameterKind kind, std::string_view name) const;

    // Starts a state from normalizedTime at once, cutting any cross-fade; layer -1 = the first layer that has it.
    // Returns false (and changes nothing) for an unknown state. Called from a hook, it waits for the update's end.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    // Fades from the current state into another over `duration` seconds.
    bool CrossFade(std::string_view state, float duration, int layer = -1);

    // Advances every layer by dt seconds and follows the transitions whose conditions hold; Update(0)
    // evaluates them without moving time on.
    void Update(float dt);

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    AnimatorStateInfo CurrentState(int layer = 0) const;
    AnimatorStateInfo NextState(int layer = 0) const; // state -1 when not cross-fading
    bool IsInTransition(int layer = 0) const;
    float TransitionWeight(int layer = 0) const; // 0..1 share of the next state in a cross-fade

    // Hooks run when the named state of the layer is entered or left (each entry and exit once).
    void AddHook(int layer, std::string_view state, std::shared_ptr<StateMachineHook> hook);
    void SetEventHandler(EventHandler handler) { eventHandler_ = std::move(handler); }

    void SetOwner(GameObject* owner) { owner_ = owner; }
    GameObject* Owner() const { return owner_; }
    void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }
    UpdateMode GetUpdateMode() const { return updateMode_; }
    void SetSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }
    float Speed() const { return speed_; }

private:
    struct Playing {
        int state = -1;
        float time = 0.0f; // seconds into the state
        bool fresh = true; // events at time 0 still due
    };
    struct LayerRun {
        Playing current;
        Playing next;
        bool inTransition = false;
        bool entered = false; // current's enter hooks ran
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
    };
    struct Hook {
        int layer;
        int state;
        std::shared_ptr<StateMachineHook> hook;
    };
    struct DeferredPlay {
        std::string state;
        int layer;
        float normalizedTime;
        bool crossFade;
        float duration;
    };

    const AnimatorController::State& StateData(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const Playing& p) const;
    float Normalized(int layer, const Playing& p) const;
    void Advance(int layer, Playing& p, float dt, float& prevN, float& newN);
    void FireEvents(int layer, const Playing& p, float prevN, float newN, bool fresh);
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    bool ExitReached(int layer, const AnimatorController::Transition& t, float prevN, float newN) const;
    void EvaluateTransitions(int layer, float prevN, float newN);
    void StartTransition(int layer, int to, float duration, float offset);
    void Enter(int layer, const Playing& p);
    void Exit(int layer, const Playing& p);
    int FindParam(AnimatorParameterKind kind, std::string_view name) const;
    int ResolveLayer(std::string_view state, int layer, int& stateIndex) const;
    bool ApplyPlay(const DeferredPlay& request);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<LayerRun> layers_;
    std::vector<Hook> hooks_;
    std::vector<DeferredPlay> deferred_;
    EventHandler eventHandler_;
    GameObject* owner_ = nullptr;
    UpdateMode updateMode_ = UpdateMode::Scaled;
    float speed_ = 1.0f;
    bool updating_ = false;
};

} // namespace engine
