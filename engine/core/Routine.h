#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;
namespace detail {
struct RoutineState;
}

// A resumable routine: a C++20 coroutine the world steps once per frame (after
// Update, before LateUpdate). Write one as a function returning Routine that
// co_awaits the waits below, start it with Component::StartRoutine, and it runs
// at once up to its first wait.
//
//   engine::Routine Panel::CloseLater() {
//       co_await engine::WaitForSecondsRealtime(0.3f);
//       gameObject().SetActive(false);
//   }
//
// A routine may co_await another Routine: the inner one runs at once, and the
// outer one continues when it finishes. Any wait lasts at least until the next
// frame. The routine is stopped (its frame destroyed, never resumed again) when its
// component or object is destroyed, when its object leaves the active hierarchy, or
// by StopRoutine/StopAllRoutines. Its code therefore never runs for a dead owner;
// objects other than the owner should be held as WeakRef across waits.
class Routine {
public:
    // The coroutine machinery C++ looks up by this name; it links a routine to its scheduler state.
    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Hands control back to the routine that awaited this one when it finishes.
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (h_) h_.destroy();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    explicit operator bool() const { return bool(h_); }

    // Awaiting a routine from another routine runs it as a nested step.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept {
        h_.promise().state = outer.promise().state;
        h_.promise().continuation = outer;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : h_(h) {}
    Handle h_{};
};

namespace detail {
enum class WaitKind { NextFrame, GameTime, RealTime, Until };
// What the routine's awaiters use to tell the scheduler when to resume it.
void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> until = {});
} // namespace detail

// Waits the given seconds of game time (scaled; frozen while the time scale is 0).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::GameTime, seconds); }
    void await_resume() const noexcept {}
};

// Waits the given seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::RealTime, seconds); }
    void await_resume() const noexcept {}
};

// Waits until the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::NextFrame, 0.0); }
    void await_resume() const noexcept {}
};

// Waits until the condition holds, checked once per frame from the next frame on.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::Until, 0.0, condition); }
    void await_resume() const noexcept {}
};

// Names a started routine so it can be stopped; empty once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool running() const;
    explicit operator bool() const { return running(); }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : s_(std::move(s)) {}
    std::weak_ptr<detail::RoutineState> s_;
};

} // namespace engine
