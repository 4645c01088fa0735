#pragma once
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsEvent.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace engine {

// The scene's physics: bodies and colliders, a fixed step that moves bodies, resolves contacts and reports
// trigger and collision changes, and queries (rays, overlaps).
//
// Contact rules: a trigger reports overlaps when at least one side is on a body (kinematic counts);
// solids push each other and report collisions when at least one side is a dynamic body.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PhysicsBody* CreateBody();
    // Colliders not on a body stay where they are put (SetPose).
    PhysicsCollider* CreateCollider(const PhysicsShape& shape, PhysicsBody* body = nullptr);
    void AttachCollider(PhysicsCollider* collider, PhysicsBody* body);
    // Removes a collider; the contacts it had end now and their exit events are appended to `ended`.
    void DestroyCollider(PhysicsCollider* collider, std::vector<PhysicsEvent>* ended = nullptr);
    // Removes a body; its colliders stay as fixed solids (and keep their contacts).
    void DestroyBody(PhysicsBody* body);
    // A collider switched off or on; switching off ends its contacts like removal does.
    void SetColliderEnabled(PhysicsCollider* collider, bool enabled, std::vector<PhysicsEvent>* ended = nullptr);

    // Two colliders that pass through each other (and report nothing to each other).
    void IgnoreCollision(const PhysicsCollider* a, const PhysicsCollider* b, bool ignore = true);
    bool IsIgnored(const PhysicsCollider* a, const PhysicsCollider* b) const;
    // Whether colliders on two layers meet at all (all pairs do by default). Rays use their own masks.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    int solverIterations = 6;

    // One fixed step of dt seconds. The events it found stay readable until the next step.
    void Step(float dt);
    const std::vector<PhysicsEvent>& Events() const { return events_; }

    // The nearest collider a ray meets within maxDistance on the layers of layerMask (bit per layer).
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = 1e30f,
                                      uint32_t layerMask = 0xFFFFFFFFu, bool hitTriggers = true) const;
    // Every collider the ray meets, nearest first.
    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = 1e30f,
                                       uint32_t layerMask = 0xFFFFFFFFu, bool hitTriggers = true) const;
    // The first solid a sphere of `radius` moving from origin along direction touches.
    std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                         uint32_t layerMask = 0xFFFFFFFFu,
                                         const PhysicsBody* ignoreBody = nullptr) const;
    // The solids (no triggers) a probe solid overlaps, as `self` would meet them (its ignored pairs and layer).
    struct Touch {
        PhysicsCollider* collider;
        ShapeContact contact; // normal from the probe towards the solid
    };
    std::vector<Touch> Touching(const WorldShape& probe, const PhysicsCollider* self) const;
    // The same into `out` (cleared first), so a caller moving every frame can keep its buffer.
    void Touching(const WorldShape& probe, const PhysicsCollider* self, std::vector<Touch>& out) const;
    std::vector<PhysicsCollider*> OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask = 0xFFFFFFFFu,
                                                bool hitTriggers = true) const;

    size_t BodyCount() const { return bodies_.size(); }
    size_t ColliderCount() const { return colliders_.size(); }

private:
    struct Contact {
        PhysicsCollider* a;
        PhysicsCollider* b;
        PhysicsBody* ba;
        PhysicsBody* bb;
        glm::vec3 normal;
        glm::vec3 point;
        float depth;
        float targetNormalSpeed;
        float normalImpulse;
        glm::vec3 impulse;
        glm::vec3 relativeVelocity;
    };
    struct PairRecord {
        uint64_t key;
        PhysicsCollider* a;
        PhysicsCollider* b;
        glm::vec3 point;
        glm::vec3 normal;
        glm::vec3 impulse;
        glm::vec3 relativeVelocity;
    };

    static uint64_t PairKey(const PhysicsCollider* a, const PhysicsCollider* b);
    void Integrate(float dt);
    void SweepContinuous(PhysicsBody& body, glm::vec3& motion);
    void MoveBody(PhysicsBody& body, glm::vec3 delta);
    void RefreshShapes();
    void FindPairs();
    void Consider(PhysicsCollider* a, PhysicsCollider* b);
    void Solve();
    void Report(std::vector<PairRecord>& now, std::vector<PairRecord>& before, bool triggers);
    void EndContactsOf(const PhysicsCollider* c, std::vector<PhysicsEvent>* ended);
    bool CanMeet(const PhysicsCollider* a, const PhysicsCollider* b) const;

    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<std::unique_ptr<PhysicsCollider>> colliders_;
    std::vector<PhysicsCollider*> order_; // enabled colliders sorted by the low x of their bounds
    bool orderDirty_ = true;
    std::unordered_set<uint64_t> ignored_;
    std::array<uint32_t, 32> layerMatrix_{};
    uint32_t nextId_ = 1;

    std::vector<Contact> contacts_;
    std::vector<PairRecord> triggersNow_, triggersBefore_;
    std::vector<PairRecord> collisionsNow_, collisionsBefore_;
    std::vector<PhysicsEvent> events_;
    std::vector<const PairRecord*> stays_; // Report's list, kept for its memory
    std::vector<std::pair<PhysicsCollider*, PhysicsCollider*>> sweptTriggers_;

    // The broad phase's working lists, kept between steps so a step allocates nothing.
    struct CellSpan {
        int32_t x0, x1, z0, z1;
    };
    std::vector<uint64_t> cellEntries_; // packed: cell, fixed-scenery bit, index into order_
    std::vector<CellSpan> spans_;
    std::vector<uint32_t> large_;
    std::vector<uint64_t> candidates_; // packed pairs of indices into order_, lower first
};

} // namespace engine
