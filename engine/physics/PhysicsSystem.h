#pragma once
#include "engine/physics/PhysicsWorld.h"

#include <vector>

namespace engine {

class World;
class Collider;
class Rigidbody;
class GameObject;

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
    void Deliver(const std::vector<PhysicsEvent>& events);
    static void TellOne(Collider& self, Collider& other, const PhysicsEvent& e, bool selfIsA,
                        bool otherLeaving = false);

    World& scene_;
    PhysicsWorld physics_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
};

} // namespace engine
