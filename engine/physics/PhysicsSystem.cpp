/*
 * Keeps scene components and the PhysicsWorld in step. After each fixed step the frame hook runs
 * Step, which copies transforms into the physics, advances it, writes moved bodies back and then
 * delivers the contact events to components. Colliders and rigid bodies register through Add and
 * AddBody, and Reattach decides which body carries which collider. Callbacks may destroy or switch
 * off objects and so re-enter this class, which is why delivery works on weak references and on
 * buffers moved out of the members.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

using Type = PhysicsEvent::Type;

PhysicsSystem::PhysicsSystem(World& world) : scene_(world) {
    scene_.AddFrameHook(FramePhase::AfterFixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsSystem::~PhysicsSystem() {
    // Components that outlive us (never, in a normal teardown) must not reach back.
    for (Collider* c : colliders_) {
        c->system_ = nullptr;
        c->handle_ = nullptr;
    }
    for (Rigidbody* r : bodies_) {
        r->system_ = nullptr;
        r->body_ = nullptr;
    }
}

PhysicsSystem& PhysicsSystem::Of(World& world) { return WorldService::Of<PhysicsSystem>(world); }

Collider* PhysicsSystem::ColliderOf(const PhysicsCollider* handle) const {
    // Relies on Add having stored a Collider* in user. A null handle, or one without a user, gives
    // null, and callers skip it.
    return handle ? static_cast<Collider*>(handle->user) : nullptr;
}

void PhysicsSystem::Add(Collider& c) {
    // A second registration is a no-op, so one component never owns two handles.
    if (c.handle_) return;
    c.system_ = this;
    c.handle_ = physics_.CreateCollider(c.shape_);
    c.handle_->user = &c;
    c.handle_->isTrigger = c.isTrigger_;
    c.handle_->enabled = false; // switched on by OnEnable
    colliders_.push_back(&c);
    // Needs the new handle in place, because Reattach skips colliders that have none.
    Reattach(c.gameObject());
}

void PhysicsSystem::Remove(Collider& c) {
    if (!c.handle_) return;
    // Silent: a collider that leaves through OnDisable has already told the others.
    physics_.DestroyCollider(c.handle_, nullptr);
    // system_ stays set, so the destructor or a late enable can still call in here; the null
    // handle_ turns those calls into no-ops.
    c.handle_ = nullptr;
    std::erase(colliders_, &c);
}

void PhysicsSystem::SetEnabled(Collider& c, bool enabled) {
    if (!c.handle_) return;
    // Taking the buffer out of the member gives a nested SetEnabled, made from a callback below,
    // its own vector instead of the one being looped over. It is handed back at the end to reuse
    // its memory.
    std::vector<PhysicsEvent> ended = std::move(ended_);
    ended.clear();
    physics_.SetColliderEnabled(c.handle_, enabled, &ended);
    // The one switched off hears nothing more; the others learn that it left.
    for (const PhysicsEvent& e : ended) {
        Collider* other = ColliderOf(e.a == c.handle_ ? e.b : e.a);
        if (!other || other == &c) continue;
        const WeakRef<Collider> keep = other->Weak(other);
        PhysicsEvent seen = e;
        if (e.a == c.handle_) { // seen from the other side, the leaving one is `a` of a flipped pair
            std::swap(seen.a, seen.b);
            seen.normal = -seen.normal;
            seen.impulse = -seen.impulse;
            seen.relativeVelocity = -seen.relativeVelocity;
        }
        if (keep) TellOne(*other, c, seen, false, true);
    }
    ended_ = std::move(ended);
}

PhysicsBody* PhysicsSystem::AddBody(Rigidbody& r) {
    // Repeated calls return the same body, so callers may use this to fetch it.
    if (r.body_) return r.body_;
    r.system_ = this;
    r.body_ = physics_.CreateBody();
    r.body_->position = r.transform().position();
    r.body_->rotation = r.transform().rotation();
    bodies_.push_back(&r);
    // Colliders on this object or below it may have registered before the body existed; this moves
    // them onto it.
    Reattach(r.gameObject());
    return r.body_;
}

void PhysicsSystem::RemoveBody(Rigidbody& r) {
    if (!r.body_) return;
    physics_.DestroyBody(r.body_);
    r.body_ = nullptr;
    std::erase(bodies_, &r);
}

void PhysicsSystem::Reattach(GameObject& root) {
    for (Collider* c : root.GetComponentsInChildren<Collider>(true)) {
        if (!c->handle_) continue;
        Rigidbody* rb = nullptr;
        // The search starts at the collider's own object and stops at the nearest rigid body, so
        // with one on the parent and one on the grandparent the parent's carries it. A Rigidbody
        // without a body yet is passed over, and its later AddBody runs this again.
        for (Transform* t = &c->transform(); t && !rb; t = t->parent()) {
            for (Rigidbody* r : t->gameObject().GetComponents<Rigidbody>()) {
                if (r->body_) {
                    rb = r;
                    break;
                }
            }
        }
        // Without a rigid body above, the collider falls back to the body it brings itself, or to
        // none, which leaves it unattached.
        physics_.AttachCollider(c->handle_, rb ? rb->body_ : c->OwnBody());
    }
}

void PhysicsSystem::SyncPoses() {
    for (Collider* c : colliders_) {
        PhysicsCollider* h = c->handle_;
        if (!h) continue;
        const Transform& t = c->transform();
        h->SetPose({t.position(), t.rotation(), t.lossyScale()});
        // Shape, trigger flag and layer are copied on each sync, so a component can change them
        // freely without notifying the physics.
        h->shape = c->shape_;
        h->isTrigger = c->isTrigger_;
        h->layer = c->gameObject().layer();
    }
    for (Rigidbody* r : bodies_) {
        // No null check is needed: a Rigidbody is in bodies_ only while it has a body. The
        // transform wins here, so a position written straight into the body since the last step is
        // lost.
        r->body_->position = r->transform().position();
        r->body_->rotation = r->transform().rotation();
    }
}

void PhysicsSystem::Step(float dt) {
    SyncPoses();
    physics_.Step(dt);
    for (Rigidbody* r : bodies_) {
        if (r->destroyed() || !r->body_->active) continue;
        Transform& t = r->transform();
        const PhysicsBody& b = *r->body_;
        // The exact comparison leaves the transform of a resting body untouched.
        if (t.position() != b.position || t.rotation() != b.rotation) t.SetPositionAndRotation(b.position, b.rotation);
    }
    // A copy, as callbacks may change the world.
    std::vector<PhysicsEvent> events = std::move(events_);
    events.assign(physics_.Events().begin(), physics_.Events().end());
    Deliver(events);
    events_ = std::move(events);
}

void PhysicsSystem::TellOne(Collider& self, Collider& other, const PhysicsEvent& e, bool selfIsA, bool otherLeaving) {
    // This depth's buffers (a callback that switches a collider off tells the others one level deeper).
    if (depth_ == telling_.size()) telling_.emplace_back();
    // The reference stays in use while callbacks run, and a nested call may append to telling_, so
    // that container must keep references to its elements valid when it grows.
    Telling& t = telling_[depth_];
    // The destructor lowers the depth on every way out, including an exception from a callback, so
    // the next call finds its own buffers again.
    struct Depth {
        std::size_t& d;
        ~Depth() { --d; }
    } depth{++depth_};
    Collision& collision = t.collision;
    const bool isCollision =
        e.type == Type::CollisionEnter || e.type == Type::CollisionStay || e.type == Type::CollisionExit;
    if (isCollision) {
        collision.gameObject = &other.gameObject();
        collision.collider = &other;
        // Events are stored as b relative to a, so side a gets the values negated where needed to
        // make them its own view. If a rests and b falls at 3, the event holds (0, -3, 0): a is
        // told -3 and b is told +3, each time the other's velocity minus its own.
        collision.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
        collision.impulse = selfIsA ? -e.impulse : e.impulse;
        collision.contacts.assign(1, {e.point, selfIsA ? -e.normal : e.normal});
    }
    // Every live, enabled component on the collider's object and on its rigid body's object.
    std::vector<WeakRef<Component>>& receivers = t.receivers;
    receivers.clear();
    auto add = [&](GameObject& go) {
        if (go.destroyed() || !go.activeInHierarchy()) return;
        // components_ is shared by all depths. That works because its content is copied into this
        // depth's receivers before any callback can run.
        go.GetComponents(components_);
        for (Component* c : components_) receivers.push_back(c->Weak(c));
    };
    add(self.gameObject());
    // A rigid body on the collider's own object is skipped, or its components would be told twice.
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject()) add(rb->gameObject());
    const WeakRef<Collider> otherRef = other.Weak(&other);
    for (const WeakRef<Component>& ref : receivers) {
        // Checked anew for each receiver, since an earlier callback may have destroyed or disabled
        // this component or destroyed the other collider.
        Component* c = ref.get();
        // One that is leaving (switched off, being destroyed) is still named in its exit.
        if (!c || !c->isActiveAndEnabled() || (!otherRef && !otherLeaving)) continue;
        switch (e.type) {
        case Type::TriggerEnter: c->OnTriggerEnter(other); break;
        case Type::TriggerStay: c->OnTriggerStay(other); break;
        case Type::TriggerExit: c->OnTriggerExit(other); break;
        case Type::CollisionEnter: c->OnCollisionEnter(collision); break;
        case Type::CollisionStay: c->OnCollisionStay(collision); break;
        case Type::CollisionExit: c->OnCollisionExit(collision); break;
        }
    }
    // Dropped references let destroyed objects' liveness records go.
    receivers.clear();
    // The Collision is reused for later events, so a receiver that wants to keep its data must
    // copy it during the callback.
    collision.gameObject = nullptr;
    collision.collider = nullptr;
}

void PhysicsSystem::Deliver(const std::vector<PhysicsEvent>& events) {
    std::vector<Pending> list = std::move(pending_);
    list.clear();
    for (const PhysicsEvent& e : events) {
        Collider* a = ColliderOf(e.a);
        Collider* b = ColliderOf(e.b);
        if (!a || !b) continue;
        // Weak references are taken for the whole list before the first callback, because a
        // callback may destroy colliders named in later events.
        list.push_back({a->Weak(a), b->Weak(b), e});
    }
    // Trigger changes before collision changes, each in the order the step found them.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Pending& p : list) {
            const bool trigger =
                p.e.type == Type::TriggerEnter || p.e.type == Type::TriggerStay || p.e.type == Type::TriggerExit;
            if (trigger != (pass == 0)) continue;
            Collider* a = p.a.get();
            Collider* b = p.b.get();
            if (!a || !b) continue;
            TellOne(*a, *b, p.e, true);
            // The first side's callback may have destroyed either collider, so both are looked up
            // again before the second side is told.
            if (p.a.get() && p.b.get()) TellOne(*b, *a, p.e, false);
        }
    }
    list.clear();
    pending_ = std::move(list);
}

} // namespace engine
