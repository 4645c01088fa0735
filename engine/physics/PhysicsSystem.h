#pragma once
#include "engine/core/Collision.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/PhysicsWorld.h"

#include <deque>
#include <vector>

namespace engine {

class World;
class Collider;
class Rigidbody;
class GameObject;
class Component;

// The scene side of the physics: keeps the physics world in step with the objects' transforms, runs it
// after each fixed step's FixedUpdate, writes moved bodies back and calls the trigger and collision callbacks
// (exits first, then enters, then stays; triggers before collisions). One per world (WorldService).
class PhysicsSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    static PhysicsSystem& Of(World& world);

    PhysicsWorld& world() { return physics_; }
    // Brings every collider and body to its object's current placement (queries call it first).
    void SyncPoses();
    // Runs one step now (the frame hook calls it; tests may too).
    void Step(float dt);

    Collider* ColliderOf(const PhysicsCollider* handle) const;

    // Bookkeeping for the components.
    void Add(Collider& c);
    void Remove(Collider& c);
    void SetEnabled(Collider& c, bool enabled);
    PhysicsBody* AddBody(Rigidbody& r);
    void RemoveBody(Rigidbody& r);
    // Puts the colliders at and under `root` on the nearest rigid body above them (or on none).
    void Reattach(GameObject& root);

private:
    // A step's event between two colliders that callbacks may destroy meanwhile.
    struct Pending {
        WeakRef<Collider> a, b;
        PhysicsEvent e;
    };
    void Deliver(const std::vector<PhysicsEvent>& events);
    void TellOne(Collider& self, Collider& other, const PhysicsEvent& e, bool selfIsA, bool otherLeaving = false);

    World& scene_;
    PhysicsWorld physics_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    // What telling one collider's components needs, kept between events so that it allocates nothing.
    struct Telling {
        std::vector<WeakRef<Component>> receivers;
        Collision collision;
    };
    // Buffers kept between steps so that delivering events allocates nothing. A callback can start a
    // delivery of its own (switching a collider off tells the others at once): each depth of telling has
    // buffers of its own (a deque, so a deeper one added never moves those in use), and the step's own
    // lists are moved out while in use, so a nested delivery starts from an empty one.
    std::vector<PhysicsEvent> events_;
    std::vector<Pending> pending_;
    std::deque<Telling> telling_;
    std::size_t depth_ = 0;
    std::vector<Component*> components_;
    std::vector<PhysicsEvent> ended_;
};

} // namespace engine
