/*
 * Answers scene queries by asking the PhysicsWorld behind the scene's PhysicsSystem and turning
 * its raw handles into components and game objects. Ray casts and overlaps call SyncPoses first,
 * so an object moved since the last step is found where it stands now. The single-hit ray casts
 * all end in RaycastAll and take its first entry.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>

namespace engine {

const std::string& PhysicsHit::tag() const {
    // The function returns a reference, so a hit without an object needs a string that outlives
    // the call.
    static const std::string kNone;
    return gameObject ? gameObject->tag() : kNone;
}

namespace {

std::optional<PhysicsHit> ToHit(PhysicsSystem& s, const RaycastHit& h) {
    Collider* c = s.ColliderOf(h.collider);
    // The handle is removed in the collider's destructor, so a collider already marked destroyed
    // can still be met by a ray; such hits are dropped.
    if (!c || c->destroyed()) return std::nullopt;
    return PhysicsHit{c, &c->gameObject(), h.point, h.normal, h.distance};
}

} // namespace

std::vector<PhysicsHit> Physics::RaycastAll(World& world, const Ray& ray, float maxDistance, uint32_t layerMask,
                                            bool hitTriggers) {
    PhysicsSystem& s = PhysicsSystem::Of(world);
    s.SyncPoses();
    std::vector<PhysicsHit> out;
    for (const RaycastHit& h : s.world().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, hitTriggers)) {
        if (auto hit = ToHit(s, h)) out.push_back(*hit);
    }
    return out;
}

std::optional<PhysicsHit> Physics::Raycast(World& world, const Ray& ray, float maxDistance, uint32_t layerMask,
                                           bool hitTriggers) {
    // The whole list is needed because ToHit may drop the nearest entry: with a destroyed collider
    // at distance 2 and a live one at 5, the result is the one at 5. Nothing is sorted here, so
    // the order is the one the PhysicsWorld returns.
    auto all = RaycastAll(world, ray, maxDistance, layerMask, hitTriggers);
    if (all.empty()) return std::nullopt;
    return all.front();
}

std::optional<PhysicsHit> Physics::Raycast(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, uint32_t layerMask, bool hitTriggers) {
    const float len = glm::length(direction);
    // Written as a negation so that a NaN length is refused along with zero. Dividing by the
    // length afterwards turns (0, 0, 5) into (0, 0, 1), which keeps maxDistance in world units.
    if (!(len > 0.0f)) return std::nullopt;
    return Raycast(world, Ray{origin, direction / len}, maxDistance, layerMask, hitTriggers);
}

Ray Physics::ScreenPointToRay(const Camera& camera, const glm::vec2& screenPoint, const glm::vec2& viewport) {
    return camera.ScreenPointToRay(screenPoint, viewport);
}

std::optional<PhysicsHit> Physics::RaycastFromScreen(World& world, const Camera& camera, const glm::vec2& screenPoint,
                                                     const glm::vec2& viewport, float maxDistance, uint32_t layerMask,
                                                     bool hitTriggers) {
    return Raycast(world, camera.ScreenPointToRay(screenPoint, viewport), maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(World& world, const glm::vec3& center, float radius, uint32_t layerMask,
                                              bool hitTriggers) {
    PhysicsSystem& s = PhysicsSystem::Of(world);
    s.SyncPoses();
    std::vector<Collider*> out;
    for (PhysicsCollider* h : s.world().OverlapSphere(center, radius, layerMask, hitTriggers)) {
        if (Collider* c = s.ColliderOf(h); c && !c->destroyed()) out.push_back(c);
    }
    return out;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Handles exist only once Awake has registered the collider. An earlier call does nothing and
    // is not remembered for later.
    if (!a.handle() || !b.handle()) return;
    PhysicsSystem::Of(a.world()).world().IgnoreCollision(a.handle(), b.handle(), ignore);
}

void Physics::IgnoreLayerCollision(World& world, int layerA, int layerB, bool ignore) {
    // The PhysicsWorld stores whether two layers do collide, hence the inverted flag.
    PhysicsSystem::Of(world).world().SetLayerCollision(layerA, layerB, !ignore);
}

glm::vec3 Physics::Gravity(World& world) { return PhysicsSystem::Of(world).world().gravity; }
void Physics::SetGravity(World& world, const glm::vec3& gravity) { PhysicsSystem::Of(world).world().gravity = gravity; }

} // namespace engine
