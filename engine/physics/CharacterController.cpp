#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

CharacterController::~CharacterController() {
    // The collider part leaves first (base destructor runs after this one): detach, then drop the body.
    if (body_ && handle()) {
        PhysicsSystem::Of(world()).world().AttachCollider(handle(), nullptr);
        PhysicsSystem::Of(world()).world().DestroyBody(body_);
    }
    body_ = nullptr;
}

void CharacterController::ApplyShape() {
    PhysicsShape s = PhysicsShape::Capsule(radius, height, 1, center);
    SetShape(s);
}

void CharacterController::Awake() {
    ApplyShape();
    // A body of its own (kinematic, never moved by the physics) so that triggers notice it.
    PhysicsSystem& system = PhysicsSystem::Of(world());
    body_ = system.world().CreateBody();
    body_->isKinematic = true;
    body_->useGravity = false;
    Collider::Awake();
}

uint32_t CharacterController::Move(const glm::vec3& motion) {
    if (!handle() || destroyed()) return flags_;
    ApplyShape();
    PhysicsSystem& system = PhysicsSystem::Of(world());
    system.SyncPoses();
    CapsuleMover mover;
    mover.radius = radius;
    mover.height = height;
    mover.center = center;
    mover.slopeLimitDegrees = slopeLimit;
    mover.skinWidth = skinWidth;
    std::vector<CapsuleMover::Hit> hits;
    const glm::vec3 before = transform().position();
    glm::vec3 position = before;
    flags_ = mover.Move(system.world(), handle(), position, motion, &hits);
    transform().SetPosition(position);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0.0f ? (position - before) / dt : glm::vec3(0.0f);

    // Tell the receivers, skipping solids that went away meanwhile.
    std::vector<std::pair<WeakRef<Collider>, ControllerColliderHit>> told;
    for (const CapsuleMover::Hit& h : hits) {
        Collider* c = system.ColliderOf(h.collider);
        if (!c || c->destroyed()) continue;
        ControllerColliderHit hit{this, c, &c->gameObject(), h.point, h.normal, h.moveDirection, h.moveLength};
        told.push_back({c->Weak(c), hit});
    }
    if (told.empty()) return flags_;
    std::vector<WeakRef<Component>> receivers;
    for (Component* comp : gameObject().GetComponents<Component>()) receivers.push_back(comp->Weak(comp));
    for (const auto& [ref, hit] : told) {
        for (const WeakRef<Component>& r : receivers) {
            Component* comp = r.get();
            if (!comp || !comp->isActiveAndEnabled() || !ref || destroyed()) continue;
            if (auto* receiver = dynamic_cast<ControllerHitReceiver*>(comp)) receiver->OnControllerColliderHit(hit);
        }
    }
    return flags_;
}

} // namespace engine
