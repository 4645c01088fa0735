#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
PhysicsBody g_detached; // what a body-less rigid body (its world gone) reads and writes
}

Rigidbody::~Rigidbody() {
    if (system_ && body_) {
        PhysicsSystem* s = system_;
        GameObject& go = gameObject();
        s->RemoveBody(*this);
        // Colliders below may belong to another rigid body further up now, or be fixed.
        if (!go.destroyed()) s->Reattach(go);
    }
}

PhysicsBody& Rigidbody::Body() const {
    if (!body_) {
        if (system_) return g_detached; // torn down
        PhysicsSystem& s = PhysicsSystem::Of(world());
        s.AddBody(const_cast<Rigidbody&>(*this));
    }
    return body_ ? *body_ : g_detached;
}

void Rigidbody::SetKinematic(bool k) { Body().isKinematic = k; }

void Rigidbody::OnEnable() { Body().active = true; }
void Rigidbody::OnDisable() {
    if (body_) body_->active = false;
}

} // namespace engine
