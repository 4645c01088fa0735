/*
 * Changes an object's own state and tells its world when an active switch flips or a component is
 * attached, leaving the lifecycle work to the world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, uint64_t serial)
    : world_(&world), name_(std::move(name)), serial_(serial) {}

GameObject::~GameObject() {
    life_->alive = false;
    // All flags are cleared before the first component is freed, so lookups from a component's
    // destructor skip its siblings.
    for (auto& c : components_) c->life_->alive = false;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        LogWarning("SetLayer: layers are 0..31; ignored " + std::to_string(layer) + " on " + name_);
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->OnActiveChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner and list come first because Awake may run inside OnComponentAdded and use both.
    c.owner_ = this;
    components_.push_back(std::move(component));
    world_->OnComponentAdded(c);
}

} // namespace engine
