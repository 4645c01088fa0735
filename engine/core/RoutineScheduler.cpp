/*
 * Runs coroutines on behalf of components. Start makes a shared state for a routine and resumes it
 * up to its first wait; from then on Step resumes its leaf, the innermost waiting coroutine, once
 * the wait stored by SetWait is over. When a nested coroutine ends, its final awaiter passes
 * control to the one awaiting it. Stopping a routine only sets a flag; Purge later takes dead
 * routines out of the list and destroys their frames.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A failure ends the whole routine: the awaiting coroutine is not resumed, and the state is
    // marked done instead.
    if (p.continuation && !(p.state && p.state->failed)) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    LogError("a routine ended with an exception; it is stopped");
    if (state) state->failed = true;
}

void detail::SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> until) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->leaf = h;
    s->wait = kind;
    // Step leaves a wait alone in the frame that set it: set in frame 10, it is first tested in
    // frame 11.
    s->setFrame = Time::frameCount();
    s->condition = std::move(until);
    if (kind == WaitKind::GameTime)
        s->until = Time::time() + seconds;
    else if (kind == WaitKind::RealTime)
        s->until = Time::realtimeSinceStartup() + seconds;
}

bool RoutineHandle::running() const {
    auto s = s_.lock();
    // The owner's life is tested before object, a plain pointer that may dangle once the owner is
    // gone.
    return s && !s->done && !s->stopped && s->ownerLife && s->ownerLife->alive &&
           s->object->activationEpoch() == s->epoch;
}

bool RoutineScheduler::Alive(const detail::RoutineState& s) const {
    return !s.done && !s.stopped && s.ownerLife->alive && s.object->activationEpoch() == s.epoch;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    if (owner.destroyed() || !owner.gameObject().activeInHierarchy()) {
        LogWarning("StartRoutine: \"" + owner.gameObject().name() +
                   "\" is inactive or destroyed; the routine does not run");
        return {};
    }
    auto s = std::make_shared<detail::RoutineState>();
    s->owner = &owner;
    s->ownerLife = owner.liveness();
    s->object = &owner.gameObject();
    s->epoch = owner.gameObject().activationEpoch();
    s->root = std::move(routine);
    s->root.h_.promise().state = s.get();
    s->leaf = s->root.h_;
    s->setFrame = Time::frameCount();
    // Listed before the first resume, so that a StopAll made by the routine itself finds it.
    states_.push_back(s);
    s->running = true;
    s->leaf.resume(); // up to its first wait
    s->running = false;
    return RoutineHandle(s);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle.s_.lock()) s->stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& s : states_)
        if (s->owner == &owner) s->stopped = true;
}

void RoutineScheduler::Step() {
    const uint64_t frame = Time::frameCount();
    // A microsecond of slack so that float waits meet sums of frame times.
    const double now = Time::time() + 1e-6;
    const double real = Time::realtimeSinceStartup() + 1e-6;
    bool anyEnded = false;
    // The count is taken first, so routines started by a resumed one are left for the next Step.
    for (std::size_t i = 0, n = states_.size(); i < n; ++i) {
        detail::RoutineState* s = states_[i].get();
        if (!Alive(*s)) {
            anyEnded = true;
            continue;
        }
        if (s->setFrame >= frame) continue;
        bool ready = false;
        switch (s->wait) {
        case detail::WaitKind::NextFrame: ready = true; break;
        case detail::WaitKind::GameTime: ready = now >= s->until; break;
        case detail::WaitKind::RealTime: ready = real >= s->until; break;
        case detail::WaitKind::Until: ready = !s->condition || s->condition(); break;
        }
        // The condition may itself have stopped the routine, so life is tested again.
        if (!ready || !Alive(*s)) continue;
        s->running = true;
        s->leaf.resume();
        s->running = false;
        if (!Alive(*s)) anyEnded = true;
    }
    if (anyEnded) Purge();
}

void RoutineScheduler::Purge() {
    std::vector<std::shared_ptr<detail::RoutineState>> ended;
    // A running routine stays listed even when stopped, since its frame is in use; the others keep
    // their starting order.
    auto keep = std::stable_partition(states_.begin(), states_.end(),
                                      [this](const auto& s) { return s->running || Alive(*s); });
    // Moved out first, so that destructors run by the dying frames meet a list already in order.
    ended.assign(std::make_move_iterator(keep), std::make_move_iterator(states_.end()));
    states_.erase(keep, states_.end());
    for (auto& s : ended) {
        s->done = true;
        s->root = Routine(); // destroys the coroutine frames (nested ones with it)
    }
}

void RoutineScheduler::Clear() {
    for (auto& s : states_) s->stopped = true;
    Purge();
}

} // namespace engine
