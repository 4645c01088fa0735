/*
 * Runs the state machines of a shared, read-only controller. values_ lies parallel to the
 * controller's parameters and layers_ to its layers, so an index taken from the controller fits
 * both. Update takes the layers in turn: first enter hooks, then time and events, then either the
 * running fade or a search for a transition to start. Play and CrossFade meet in ApplyPlay, which
 * changes a layer at once or, while Update runs, queues the request for its end. Hooks may query
 * the runtime, so a layer's new state is written before they are called.
 */
#include "engine/anim/AnimatorRuntime.h"

#include "engine/core/Log.h"

#include <cmath>
#include <string>

namespace engine {

using Kind = AnimatorParameterKind;
using Mode = AnimatorController::ConditionMode;

namespace {
const AnimatorController kEmpty{};
constexpr int kMaxPassesPerUpdate = 4; // a huge step fires a looping state's events a few times, not thousands
} // namespace

// controller_ is never null: without a controller it points at kEmpty, with a deleter that does
// nothing because a static must not be freed. layers_ gets its final size here, so references into
// it stay valid while hooks run. A layer without states keeps state -1, which Update skips.
AnimatorRuntime::AnimatorRuntime(std::shared_ptr<const AnimatorController> controller)
    : controller_(controller ? std::move(controller)
                             : std::shared_ptr<const AnimatorController>(&kEmpty, [](auto*) {})) {
    values_.reserve(controller_->parameters.size());
    // Triggers start unset whatever default the controller gives.
    for (const auto& p : controller_->parameters) values_.push_back(p.kind == Kind::Trigger ? 0.0f : p.defaultValue);
    layers_.resize(controller_->layers.size());
    for (size_t i = 0; i < layers_.size(); ++i) {
        const auto& layer = controller_->layers[i];
        if (!layer.states.empty()) layers_[i].current.state = layer.defaultIndex;
    }
}

int AnimatorRuntime::FindParam(Kind kind, std::string_view name) const {
    return controller_->FindParameter(kind, name);
}

void AnimatorRuntime::SetTrigger(std::string_view name) {
    if (int i = FindParam(Kind::Trigger, name); i >= 0) values_[static_cast<size_t>(i)] = 1.0f;
}
void AnimatorRuntime::ResetTrigger(std::string_view name) {
    if (int i = FindParam(Kind::Trigger, name); i >= 0) values_[static_cast<size_t>(i)] = 0.0f;
}
bool AnimatorRuntime::GetTrigger(std::string_view name) const {
    const int i = FindParam(Kind::Trigger, name);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}
void AnimatorRuntime::SetBool(std::string_view name, bool value) {
    if (int i = FindParam(Kind::Bool, name); i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
bool AnimatorRuntime::GetBool(std::string_view name) const {
    const int i = FindParam(Kind::Bool, name);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}
void AnimatorRuntime::SetFloat(std::string_view name, float value) {
    // NaN and infinity are dropped and the old value stays; a stored NaN would fail all
    // comparisons in ConditionsHold except NotEqual, which it would pass.
    if (int i = FindParam(Kind::Float, name); i >= 0 && std::isfinite(value)) values_[static_cast<size_t>(i)] = value;
}
float AnimatorRuntime::GetFloat(std::string_view name) const {
    const int i = FindParam(Kind::Float, name);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}
void AnimatorRuntime::SetInteger(std::string_view name, int value) {
    // All kinds share float storage, so whole numbers are exact only up to 16,777,216 in size.
    if (int i = FindParam(Kind::Int, name); i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(value);
}
int AnimatorRuntime::GetInteger(std::string_view name) const {
    const int i = FindParam(Kind::Int, name);
    return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}
bool AnimatorRuntime::HasParameter(Kind kind, std::string_view name) const { return FindParam(kind, name) >= 0; }

const AnimatorController::State& AnimatorRuntime::StateData(int layer, int state) const {
    return controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

// time is never wrapped, so a 2 s state that has run for 5 s gives 2.5: two full passes and half
// of the third. FireEvents and ExitReached need the whole part to tell passes apart.
float AnimatorRuntime::Normalized(int layer, const Playing& p) const {
    if (p.state < 0) return 0.0f;
    return p.time / StateData(layer, p.state).length;
}

AnimatorStateInfo AnimatorRuntime::Info(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    info.layer = layer;
    info.state = p.state;
    if (p.state < 0) return info;
    const auto& s = StateData(layer, p.state);
    info.name = s.name;
    info.length = s.length;
    info.loop = s.loop;
    info.normalizedTime = p.time / s.length;
    return info;
}

AnimatorStateInfo AnimatorRuntime::CurrentState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return Info(layer, layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo AnimatorRuntime::NextState(int layer) const {
    if (layer < 0 || layer >= LayerCount() || !layers_[static_cast<size_t>(layer)].inTransition) return {};
    return Info(layer, layers_[static_cast<size_t>(layer)].next);
}

bool AnimatorRuntime::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}

// 0.1 s into a 0.4 s fade gives 0.25. The cap at 1 covers a step that overshoots the fade's end.
float AnimatorRuntime::TransitionWeight(int layer) const {
    if (!IsInTransition(layer)) return 0.0f;
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    return run.transitionDuration > 0.0f ? std::fmin(1.0f, run.transitionElapsed / run.transitionDuration) : 1.0f;
}

// Hooks run in the order they were added. One added after its state was entered gets no call for
// that entry, only for the later exit.
void AnimatorRuntime::AddHook(int layer, std::string_view state, std::shared_ptr<StateMachineHook> hook) {
    const int s = controller_->FindState(layer, state);
    if (s < 0 || !hook) {
        LogWarning("animator hook for unknown state '" + std::string(state) + "'");
        return;
    }
    hooks_.push_back({layer, s, std::move(hook)});
}

void AnimatorRuntime::Enter(int layer, const Playing& p) {
    const AnimatorStateInfo info = Info(layer, p);
    // Loops by index and rereads the size because push_back in AddHook may move the vector; a hook
    // added for this same state during the loop is therefore called too.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].layer == layer && hooks_[i].state == p.state) {
            auto keep = hooks_[i].hook; // a hook may add hooks while it runs
            keep->OnStateEnter(*this, info);
        }
    }
}

void AnimatorRuntime::Exit(int layer, const Playing& p) {
    const AnimatorStateInfo info = Info(layer, p);
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].layer == layer && hooks_[i].state == p.state) {
            auto keep = hooks_[i].hook;
            keep->OnStateExit(*this, info);
        }
    }
}

// Fires the events passed between prevN and newN by laying the state's event list over each pass
// touched. With prevN 0.9, newN 2.1 and an event at 0.5, passes 0 to 2 give 0.5, 1.5 and 2.5, and
// only 1.5 fires.
void AnimatorRuntime::FireEvents(int layer, const Playing& p, float prevN, float newN, bool fresh) {
    const auto& s = StateData(layer, p.state);
    if (s.events.empty() || !eventHandler_) return;
    const AnimatorStateInfo info = Info(layer, p);
    const int firstPass = static_cast<int>(std::floor(prevN));
    int lastPass = static_cast<int>(std::floor(newN));
    // A state that doesn't loop has pass 0 only; once its time is past 1 the loop below has
    // nothing to visit.
    if (!s.loop) lastPass = 0;
    // A looping step from 0.2 to 50.2 is cut from passes 0..50 to 0..3. The later events are
    // dropped, but the state's time has still moved the whole way.
    if (lastPass - firstPass >= kMaxPassesPerUpdate) lastPass = firstPass + kMaxPassesPerUpdate - 1;
    for (int pass = std::max(0, firstPass); pass <= lastPass; ++pass) {
        for (const auto& e : s.events) {
            const float at = static_cast<float>(pass) + e.normalizedTime;
            // The range excludes its start and includes its end, so an event exactly on a step's
            // end fires once and not again in the next step. A fresh state also includes the
            // start, or an event at time 0 would never fire on the first pass.
            const bool due = (at > prevN || (fresh && at == prevN)) && at <= newN;
            if (due) eventHandler_(e.function, info);
        }
    }
}

// Moves one playing state on and returns the normalized time before and after the step, which
// ExitReached needs as well. A negative state speed counts as 0, so time never runs backwards.
void AnimatorRuntime::Advance(int layer, Playing& p, float dt, float& prevN, float& newN) {
    prevN = Normalized(layer, p);
    const auto& s = StateData(layer, p.state);
    p.time += dt * speed_ * std::fmax(0.0f, s.speed);
    newN = Normalized(layer, p);
    const bool fresh = p.fresh;
    p.fresh = false;
    FireEvents(layer, p, prevN, newN, fresh);
}

// All conditions must hold, and an empty list holds. Modes compare the stored float whatever the
// parameter's kind, so a set bool or trigger is simply a value other than 0.
bool AnimatorRuntime::ConditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        const float v = values_[static_cast<size_t>(c.index)];
        bool ok = false;
        switch (c.mode) {
        case Mode::If: ok = v != 0.0f; break;
        case Mode::IfNot: ok = v == 0.0f; break;
        case Mode::Greater: ok = v > c.threshold; break;
        case Mode::Less: ok = v < c.threshold; break;
        case Mode::Equals: ok = v == c.threshold; break;
        case Mode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool AnimatorRuntime::ExitReached(int layer, const AnimatorController::Transition& t, float prevN, float newN) const {
    if (!t.hasExitTime) return true;
    const auto& s = StateData(layer, layers_[static_cast<size_t>(layer)].current.state);
    // Here the exit time counts from the state's start: 2.0 on a looping state means after two
    // full passes.
    if (!s.loop || t.exitTime >= 1.0f) return newN >= t.exitTime;
    // A looping state may leave in the part of every pass after the exit time.
    if (newN - std::floor(newN) >= t.exitTime) return true;
    // Catches a step that jumped over the window into the next pass. From 0.7 to 1.1 with exit
    // time 0.8, the fraction 0.1 is too small, but the last exit point reached is floor(0.3) + 0.8
    // = 0.8, which lies after 0.7, so the state may leave. From 0.85 the same point was already
    // behind.
    return std::floor(newN - t.exitTime) + t.exitTime > prevN && newN >= t.exitTime;
}

// Starts at most one transition per call: the first whose conditions and exit time both hold.
// Update calls it only for a layer that isn't fading, so a running fade is not interrupted from
// here.
void AnimatorRuntime::EvaluateTransitions(int layer, float prevN, float newN) {
    const auto& ld = controller_->layers[static_cast<size_t>(layer)];
    const int current = layers_[static_cast<size_t>(layer)].current.state;
    // Transitions from any state come first, then the current state's own, each in file order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : ld.transitions) {
            const bool anyState = t.fromIndex < 0;
            if ((pass == 0) != anyState) continue;
            if (!anyState && t.fromIndex != current) continue;
            if (anyState && t.toIndex == current && !t.canTransitionToSelf) continue;
            if (!ConditionsHold(t) || !ExitReached(layer, t, prevN, newN)) continue;
            // Triggers are used up before the hooks run, so one that a hook sets again survives.
            // values_ is shared, so a later layer in the same Update no longer sees a trigger used
            // here.
            for (const auto& c : t.conditions) {
                if (c.kind == Kind::Trigger) values_[static_cast<size_t>(c.index)] = 0.0f;
            }
            StartTransition(layer, t.toIndex, t.duration, t.offset);
            return;
        }
    }
}

// With a duration, the next state is entered now and the old one is left only when Update finishes
// the fade. Without one, the old state is left first and the new one entered right after. offset
// is a share of the target's length: 0.25 of a 2 s state starts at 0.5 s.
void AnimatorRuntime::StartTransition(int layer, int to, float duration, float offset) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    Playing next;
    next.state = to;
    next.time = offset * StateData(layer, to).length;
    if (duration > 0.0f) {
        run.next = next;
        run.inTransition = true;
        run.transitionElapsed = 0.0f;
        run.transitionDuration = duration;
        Enter(layer, run.next);
        return;
    }
    const Playing old = run.current;
    run.current = next;
    run.inTransition = false;
    Exit(layer, old);
    Enter(layer, run.current);
}

void AnimatorRuntime::Update(float dt) {
    // Written as a negation so that NaN, too, becomes 0.
    if (!(dt > 0.0f)) dt = 0.0f;
    updating_ = true;
    for (int li = 0; li < LayerCount(); ++li) {
        LayerRun& run = layers_[static_cast<size_t>(li)];
        if (run.current.state < 0) continue;
        // The default state's enter hooks wait for the first Update, since hooks can only be added
        // after construction.
        if (!run.entered) {
            run.entered = true;
            Enter(li, run.current);
        }
        float prevN = 0.0f, newN = 0.0f;
        Advance(li, run.current, dt, prevN, newN);
        if (run.inTransition) {
            float p2 = 0.0f, n2 = 0.0f;
            Advance(li, run.next, dt, p2, n2);
            // Fades run on plain dt, while the states' own time is also scaled by speed_; at speed
            // 0 a fade still finishes.
            run.transitionElapsed += dt;
            if (run.transitionElapsed >= run.transitionDuration) {
                const Playing old = run.current;
                run.current = run.next;
                run.inTransition = false;
                Exit(li, old);
            }
            // Transitions are looked at again in the next Update, even if the fade has just ended.
            continue;
        }
        EvaluateTransitions(li, prevN, newN);
    }
    updating_ = false;
    // Moved to a local first, so the loop stays valid if a hook calls Update again. Requests run
    // in the order they were made.
    auto deferred = std::move(deferred_);
    deferred_.clear();
    for (const auto& d : deferred) ApplyPlay(d);
}

// A negative layer searches from layer 0 upwards and the first match wins. Returns -1 if the state
// is not found.
int AnimatorRuntime::ResolveLayer(std::string_view state, int layer, int& stateIndex) const {
    if (layer >= 0) {
        stateIndex = controller_->FindState(layer, state);
        return stateIndex >= 0 ? layer : -1;
    }
    for (int li = 0; li < LayerCount(); ++li) {
        stateIndex = controller_->FindState(li, state);
        if (stateIndex >= 0) return li;
    }
    return -1;
}

// The state is looked up before the request is queued, so the caller learns of an unknown name at
// once even during an Update.
bool AnimatorRuntime::ApplyPlay(const DeferredPlay& request) {
    int stateIndex = -1;
    const int layer = ResolveLayer(request.state, request.layer, stateIndex);
    if (layer < 0) {
        LogWarning("animator '" + controller_->name + "' has no state '" + request.state + "'");
        return false;
    }
    if (updating_) {
        deferred_.push_back(request);
        return true;
    }
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    // A fade needs an entered state to fade from and no fade already running; otherwise CrossFade
    // cuts straight to the state, as Play does.
    if (request.crossFade && request.duration > 0.0f && run.entered && !run.inTransition) {
        StartTransition(layer, stateIndex, request.duration, 0.0f);
        return true;
    }
    const Playing old = run.current;
    const Playing oldNext = run.next;
    const bool hadNext = run.inTransition;
    const bool wasEntered = run.entered;
    run.current = Playing{stateIndex, request.normalizedTime * StateData(layer, stateIndex).length, true};
    run.inTransition = false;
    run.entered = true;
    // Exits match the enters that ran: a default state that was never entered gets none, and a
    // fade's next state gets one because it was entered when the fade began.
    if (wasEntered) Exit(layer, old);
    if (hadNext) Exit(layer, oldNext);
    Enter(layer, run.current);
    return true;
}

bool AnimatorRuntime::Play(std::string_view state, int layer, float normalizedTime) {
    return ApplyPlay({std::string(state), layer, normalizedTime, false, 0.0f});
}

bool AnimatorRuntime::CrossFade(std::string_view state, float duration, int layer) {
    return ApplyPlay({std::string(state), layer, 0.0f, true, duration});
}

} // namespace engine
