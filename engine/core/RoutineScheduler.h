#pragma once
#include "engine/core/Liveness.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;

namespace detail {
// What the scheduler knows of one started routine (its outermost coroutine and the
// innermost one waiting).
struct RoutineState {
    Routine root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::NextFrame;
    double until = 0.0;
    uint64_t setFrame = 0;
    std::function<bool()> condition;
    const Component* owner = nullptr;
    std::shared_ptr<const Liveness> ownerLife;
    const GameObject* object = nullptr;
    uint32_t epoch = 0;
    bool done = false;
    bool stopped = false;
    bool failed = false;
    bool running = false; // inside resume(): its frame must not be destroyed now
};
} // namespace detail

// Steps the world's routines once per frame and ends those whose owner is gone.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait is over (waits set in this frame are not).
    void Step();
    // Destroys the frames of routines that ended or lost their owner.
    void Purge();
    std::size_t size() const { return states_.size(); }
    void Clear();

private:
    bool Alive(const detail::RoutineState& s) const;
    std::vector<std::shared_ptr<detail::RoutineState>> states_;
};

} // namespace engine
