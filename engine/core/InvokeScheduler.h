#pragma once
#include "engine/core/Liveness.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Delayed and repeating calls of components on game time (Component::Invoke,
// InvokeRepeating). They keep running while the component is disabled or its
// object inactive, and end when the component is destroyed or they are cancelled.
class InvokeScheduler {
public:
    using Id = uint64_t;

    // period < 0: once. Returns 0 (and schedules nothing) for a repeating period that is not > 0.
    Id Add(const Component& owner, std::string name, std::function<void()> action, float delay, float period);
    void Cancel(const Component& owner);
    void Cancel(const Component& owner, std::string_view name);
    void Cancel(Id id);
    bool IsInvoking(const Component& owner) const;
    bool IsInvoking(const Component& owner, std::string_view name) const;
    // Calls everything due at the current game time, earliest first; calls added
    // during the step wait for the next one.
    void Step();
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    // One pending call with its owner, so a destroyed owner's calls are dropped.
    struct Entry {
        Id id;
        const Component* owner;
        std::shared_ptr<const Liveness> life;
        std::string name;
        std::function<void()> action;
        double due;
        double period;
        bool cancelled = false;
        bool Live() const { return !cancelled && life->alive; }
    };
    std::vector<std::unique_ptr<Entry>> entries_;
    Id nextId_ = 1;
};

} // namespace engine
