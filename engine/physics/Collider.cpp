/*
 * Links a scene collider to its handle in the physics world. Awake registers it with the
 * PhysicsSystem, which sets system_ and handle_, and enabling or disabling goes through that
 * system. ClosestPoint and the bounds bypass the handle and build a new shape from the transform,
 * so they hold between steps too.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (system_) system_->Remove(*this);
}

void Collider::Awake() { PhysicsSystem::Of(world()).Add(*this); }

void Collider::OnEnable() {
    if (system_) system_->SetEnabled(*this, true);
}

void Collider::OnDisable() {
    if (system_) system_->SetEnabled(*this, false);
}

void Collider::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (handle_) handle_->isTrigger = trigger;
}

namespace {
WorldShape Now(const Collider& c) {
    const Transform& t = c.transform();
    return WorldShape::From(c.shape(), {t.position(), t.rotation(), t.lossyScale()});
}
} // namespace

glm::vec3 Collider::ClosestPoint(const glm::vec3& p) const { return Now(*this).ClosestPoint(p); }
glm::vec3 Collider::BoundsMin() const { return Now(*this).boundsMin; }
glm::vec3 Collider::BoundsMax() const { return Now(*this).boundsMax; }

Rigidbody* Collider::attachedRigidbody() const {
    // The handle knows only the raw body, so the walk up the parents looks for the Rigidbody that
    // owns it. A collider riding on its OwnBody() usually matches none and gets null.
    if (!handle_ || !handle_->Body()) return nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (Rigidbody* r = t->gameObject().FindComponent<Rigidbody>(
                [&](const Rigidbody& b) { return &b.Body() == handle_->Body(); }))
            return r;
    }
    return nullptr;
}

} // namespace engine
