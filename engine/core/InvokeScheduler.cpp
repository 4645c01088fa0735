/*
 * Keeps delayed and repeating calls in a list and runs the due ones by due time, then by id.
 * Cancelling only marks an entry, and Step erases dead entries after its last call, so an action
 * may add or cancel calls while a step is running. Each entry shares its owner's liveness flag,
 * which ends the calls of a destroyed owner without reading through the owner pointer.
 */
#include "engine/core/InvokeScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

InvokeScheduler::Id InvokeScheduler::Add(const Component& owner, std::string name, std::function<void()> action,
                                         float delay, float period) {
    if (!action || owner.destroyed()) return 0;
    if (period >= 0.0f && !(period > 0.0f)) {
        LogError("InvokeRepeating: the period must be above 0 (\"" + name + "\" not scheduled)");
        return 0;
    }
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner = &owner;
    e->life = owner.liveness();
    e->name = std::move(name);
    e->action = std::move(action);
    // A negative delay counts as 0, which means the next Step that may see the entry.
    e->due = Time::time() + std::max(0.0f, delay);
    e->period = period;
    Id id = e->id;
    entries_.push_back(std::move(e));
    return id;
}

void InvokeScheduler::Cancel(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) e->cancelled = true;
}
void InvokeScheduler::Cancel(const Component& owner, std::string_view name) {
    for (auto& e : entries_)
        if (e->owner == &owner && e->name == name) e->cancelled = true;
}
void InvokeScheduler::Cancel(Id id) {
    for (auto& e : entries_)
        if (e->id == id) e->cancelled = true;
}
// Cancelled entries and those of a destroyed owner stay listed until a Step erases them, hence the
// Live check.
bool InvokeScheduler::IsInvoking(const Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->owner == &owner && e->Live(); });
}
bool InvokeScheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->owner == &owner && e->name == name && e->Live(); });
}

void InvokeScheduler::Step() {
    // A microsecond of slack so that sums of float periods meet sums of frame times.
    const double now = Time::time() + 1e-6;
    // Entries added by the actions get higher ids and are passed over; otherwise an action that
    // adds itself again with delay 0 would keep this loop going forever.
    const Id lastId = nextId_ - 1;
    for (;;) {
        Entry* next = nullptr;
        for (auto& e : entries_) {
            if (e->id > lastId || !e->Live() || e->due > now) continue;
            if (!next || e->due < next->due || (e->due == next->due && e->id < next->id)) next = e.get();
        }
        if (!next) break;
        // The next due time counts from the last one, not from now, so missed calls are caught up:
        // due 1.0 with period 0.5 at time 2.1 runs three times in this step and is next due at
        // 2.5.
        if (next->period < 0.0)
            next->cancelled = true;
        else
            next->due += next->period;
        auto action = next->action; // the call may cancel or add entries
        action();
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->Live(); }),
                   entries_.end());
}

} // namespace engine
