#pragma once
#include "engine/physics/PhysicsShape.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace engine {

// A collider's solid placed in the world, in the three forms the contact tests use:
// a box (centre, axes, half sizes), or a segment swept by a radius (a sphere is a segment of length 0).
struct WorldShape {
    bool isBox = false;
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 half{0.0f}; // box half sizes
    glm::vec3 a{0.0f}; // segment ends
    glm::vec3 b{0.0f};
    float radius = 0.0f;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    static WorldShape From(const PhysicsShape& shape, const PhysicsPose& pose);

    // The point of the solid nearest to p (p itself when inside).
    glm::vec3 ClosestPoint(glm::vec3 p) const;
    // First entry of a ray (unit direction) into the solid grown by `inflate`, within maxDistance;
    // a ray starting inside gives nothing.
    struct RayHit {
        float distance;
        glm::vec3 normal;
    };
    std::optional<RayHit> Ray(glm::vec3 origin, glm::vec3 dir, float maxDistance, float inflate = 0.0f) const;
    bool RayHitsBounds(glm::vec3 origin, glm::vec3 invDir, float maxDistance, float inflate) const;
};

// How two solids overlap: the normal points from the first to the second, depth is how far they interpenetrate.
struct ShapeContact {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec3 point{0.0f};
    float depth = 0.0f;
};

std::optional<ShapeContact> ShapesTouch(const WorldShape& a, const WorldShape& b);

} // namespace engine
