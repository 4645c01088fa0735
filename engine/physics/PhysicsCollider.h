#pragma once
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/WorldShape.h"

#include <cstdint>

namespace engine {

class PhysicsBody;

// One solid or trigger volume in the physics world, on a layer, optionally carried by a body.
class PhysicsCollider {
public:
    PhysicsShape shape;
    bool isTrigger = false;
    bool enabled = true;
    int layer = 0;
    void* user = nullptr; // the owner's handle (the scene's collider component); never dereferenced here

    // Where the collider's object stands; a collider on a body moves with it during a step.
    void SetPose(const PhysicsPose& pose) { pose_ = pose; }
    const PhysicsPose& Pose() const { return pose_; }
    PhysicsBody* Body() const { return body_; }
    uint32_t Id() const { return id_; }

    // The solid as it stands now.
    WorldShape World() const { return WorldShape::From(shape, pose_); }
    // The point of the collider nearest to p (p itself when inside).
    glm::vec3 ClosestPoint(glm::vec3 p) const { return World().ClosestPoint(p); }

private:
    friend class PhysicsWorld;
    // Brings the step's world shape up to date; a collider that neither moved nor changed its shape
    // since (most of the scenery) keeps the one it has. A NaN never compares equal, so it is redone.
    void RefreshCached() {
        if (cachedValid_ && pose_ == cachedPose_ && shape == cachedShape_) return;
        cached_ = World();
        cachedPose_ = pose_;
        cachedShape_ = shape;
        cachedValid_ = true;
    }

    uint32_t id_ = 0;
    PhysicsBody* body_ = nullptr;
    PhysicsPose pose_;
    WorldShape cached_;
    PhysicsPose cachedPose_;
    PhysicsShape cachedShape_;
    bool cachedValid_ = false;
};

} // namespace engine
