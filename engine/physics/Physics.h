#pragma once
#include "engine/physics/PhysicsHit.h"
#include "engine/render/Bounds.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Camera;
class Collider;
class World;

// The scene's physics queries and settings for game code: ray casts (also through a tap on the screen),
// overlaps, ignored pairs and gravity. Queries see every object where it stands at the moment of the call.
class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static std::optional<PhysicsHit> Raycast(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                                             bool hitTriggers = true);
    static std::optional<PhysicsHit> Raycast(World& world, const Ray& ray, float maxDistance = kInfinity,
                                             uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    // Nearest first.
    static std::vector<PhysicsHit> RaycastAll(World& world, const Ray& ray, float maxDistance = kInfinity,
                                              uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    // The ray from the camera through a screen point (pixels, origin top-left) of a viewport.
    static Ray ScreenPointToRay(const Camera& camera, const glm::vec2& screenPoint, const glm::vec2& viewport);
    static std::optional<PhysicsHit> RaycastFromScreen(World& world, const Camera& camera, const glm::vec2& screenPoint,
                                                       const glm::vec2& viewport, float maxDistance = kInfinity,
                                                       uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    static std::vector<Collider*> OverlapSphere(World& world, const glm::vec3& center, float radius,
                                                uint32_t layerMask = kAllLayers, bool hitTriggers = true);

    // The two colliders pass through each other (both must be on live objects).
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static void IgnoreLayerCollision(World& world, int layerA, int layerB, bool ignore = true);
    static glm::vec3 Gravity(World& world);
    static void SetGravity(World& world, const glm::vec3& gravity);

    static uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
};

} // namespace engine
