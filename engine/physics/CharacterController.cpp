/*
 * Ties a capsule mover to a game object: each move copies the public settings, runs the mover from
 * the transform's position, writes the result back and then tells the receivers. Position, flags
 * and velocity are already updated when a receiver is called. Receivers may destroy objects or
 * move the controller again, which is why the notification works on weak references and a nesting
 * count.
 */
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

// Runs at every Move as well, so changes to the public size fields take effect with the next one.
void CharacterController::ApplyShape() {
    PhysicsShape s = PhysicsShape::Capsule(radius, height, 1, center);
    SetShape(s);
}

void CharacterController::Awake() {
    ApplyShape();
    // A body of its own (kinematic, never moved by the physics) so that triggers notice it.
    PhysicsSystem& system = PhysicsSystem::Of(world());
    // Created before the base Awake, so that OwnBody already returns it while that runs.
    body_ = system.world().CreateBody();
    body_->isKinematic = true;
    body_->useGravity = false;
    Collider::Awake();
}

uint32_t CharacterController::Move(const glm::vec3& motion) {
    // Without a physics handle nothing moves, and the flags of the last move are returned.
    if (!handle() || destroyed()) return flags_;
    ApplyShape();
    PhysicsSystem& system = PhysicsSystem::Of(world());
    system.SyncPoses();
    mover_.radius = radius;
    mover_.height = height;
    mover_.center = center;
    mover_.slopeLimitDegrees = slopeLimit;
    mover_.skinWidth = skinWidth;
    Buffers nested;
    // A receiver calling Move gets local buffers, because the outer call is still looping over the
    // shared ones and clearing them would break its iteration.
    Buffers& b = moving_ > 0 ? nested : buffers_;
    ++moving_;
    b.hits.clear();
    const glm::vec3 before = transform().position();
    glm::vec3 position = before;
    flags_ = mover_.Move(system.world(), handle(), position, motion, &b.hits);
    transform().SetPosition(position);
    const float dt = Time::deltaTime();
    // Measured from the distance really covered, not the one asked for: blocked after 0.2 units in
    // 0.02 seconds gives 10 units a second. A paused clock gives zero instead of a division by
    // zero.
    velocity_ = dt > 0.0f ? (position - before) / dt : glm::vec3(0.0f);

    // Tell the receivers, skipping solids that went away meanwhile.
    b.told.clear();
    for (const CapsuleMover::Hit& h : b.hits) {
        Collider* c = system.ColliderOf(h.collider);
        if (!c || c->destroyed()) continue;
        b.told.push_back({c->Weak(c), ControllerColliderHit{this, c, &c->gameObject(), h.point, h.normal,
                                                            h.moveDirection, h.moveLength}});
    }
    if (!b.told.empty()) {
        gameObject().GetComponents(b.components);
        b.receivers.clear();
        // Any receiver may destroy another component, so the raw pointers are exchanged for weak
        // ones before the first call.
        for (Component* comp : b.components) b.receivers.push_back(comp->Weak(comp));
        for (const Told& t : b.told) {
            for (const WeakRef<Component>& r : b.receivers) {
                Component* comp = r.get();
                // Checked again before each call, since the previous receiver may have disabled
                // this one or destroyed the solid or the controller.
                if (!comp || !comp->isActiveAndEnabled() || !t.collider || destroyed()) continue;
                if (auto* receiver = dynamic_cast<ControllerHitReceiver*>(comp))
                    receiver->OnControllerColliderHit(t.hit);
            }
        }
    }
    // The only place the count goes down; leaving earlier after the increment would make later
    // moves treat themselves as nested.
    --moving_;
    return flags_;
}

} // namespace engine
