/*
 * Passes a component's requests on to the world of its object. Routines go to the routine
 * scheduler, delayed calls to the invoke scheduler, and a changed switch to RefreshEnabled. The
 * way there is owner_, which GameObject::Attach sets only after construction, so none of these
 * requests can be made from a component's constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

// Guarded callbacks share this flag and may outlive the component, so it is cleared here even if
// nothing cleared it earlier.
Component::~Component() { life_->alive = false; }

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake only the flag is stored, and the world is not told of the change.
    if (owner_ && awoken_) owner_->world().RefreshEnabled(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return world().routines().Start(*this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& handle) { world().routines().Stop(handle); }
void Component::StopAllRoutines() { world().routines().StopAll(*this); }

// The negative period marks a call that runs once.
Component::InvokeId Component::Invoke(std::function<void()> action, float delay) {
    return world().invokes().Add(*this, {}, std::move(action), delay, -1.0f);
}
Component::InvokeId Component::Invoke(std::string name, std::function<void()> action, float delay) {
    return world().invokes().Add(*this, std::move(name), std::move(action), delay, -1.0f);
}
Component::InvokeId Component::InvokeRepeating(std::function<void()> action, float first, float period) {
    return world().invokes().Add(*this, {}, std::move(action), first, period);
}
Component::InvokeId Component::InvokeRepeating(std::string name, std::function<void()> action, float first,
                                               float period) {
    return world().invokes().Add(*this, std::move(name), std::move(action), first, period);
}
void Component::CancelInvoke() { world().invokes().Cancel(*this); }
void Component::CancelInvoke(std::string_view name) { world().invokes().Cancel(*this, name); }
void Component::CancelInvoke(InvokeId id) { world().invokes().Cancel(id); }
bool Component::IsInvoking() const { return owner_->world().invokes().IsInvoking(*this); }
bool Component::IsInvoking(std::string_view name) const { return owner_->world().invokes().IsInvoking(*this, name); }

} // namespace engine
