#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Component::~Component() { life_->alive = false; }

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ && awoken_) owner_->world().RefreshEnabled(*this);
}

} // namespace engine
