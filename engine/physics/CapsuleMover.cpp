/*
 * Moves the capsule in short substeps and, after each, asks the world what it touches, pushes it
 * out and strips the blocked part from the remaining motion. Contact directions gathered along the
 * way become the returned flags. The scratch lists belong to the mover, so one mover must not run
 * two moves at once.
 */
#include "engine/physics/CapsuleMover.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

WorldShape CapsuleMover::ShapeAt(const glm::vec3& position, float grow) const {
    PhysicsShape s = PhysicsShape::Capsule(radius + grow, height + 2.0f * grow, 1, center);
    return WorldShape::From(s, PhysicsPose{position});
}

uint32_t CapsuleMover::Move(const PhysicsWorld& world, const PhysicsCollider* self, glm::vec3& position,
                            glm::vec3 motion, std::vector<Hit>* hits) const {
    uint32_t flags = None;
    const float length = glm::length(motion);
    const glm::vec3 direction = length > 0.0f ? motion / length : glm::vec3(0.0f);
    // The cosine is compared with the height part of a contact normal: at 45 degrees, normals with
    // y of about 0.707 or more are ground.
    const float groundCos = std::cos(glm::radians(std::clamp(slopeLimitDegrees, 0.0f, 89.0f)));
    // Small steps so that nothing thinner than the capsule is jumped over.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / std::max(0.05f, radius * 0.5f))));
    glm::vec3 step = motion / static_cast<float>(steps);
    std::vector<PhysicsCollider*>& noted = noted_;
    noted.clear();
    // Round 0 resolves contacts before any motion, so even a zero move reports ground and frees an
    // overlapping capsule.
    for (int i = 0; i <= steps; ++i) {
        if (i > 0) position += step;
        // Push out of every solid (a few rounds for corners), and stop moving into them.
        for (int round = 0; round < 4; ++round) {
            bool moved = false;
            world.Touching(ShapeAt(position, skinWidth), self, touches_);
            for (const PhysicsWorld::Touch& t : touches_) {
                const glm::vec3 n = -t.contact.normal; // from the solid towards the capsule
                // The query used a capsule grown by the skin, so that much is taken off again.
                // Zero or less means near but not overlapping: it sets flags without pushing.
                const float depth = t.contact.depth - skinWidth;
                if (n.y >= groundCos)
                    flags |= Below;
                else if (n.y <= -0.7f)
                    flags |= Above;
                else
                    flags |= Sides;
                // Each solid is reported once per move, with its first contact, however many
                // substeps touch it.
                if (hits && std::find(noted.begin(), noted.end(), t.collider) == noted.end()) {
                    noted.push_back(t.collider);
                    hits->push_back({t.collider, t.contact.point, n, direction, length});
                }
                // The lift is divided by the normal's height to clear the full depth: 0.1 deep on
                // a 45 degree slope needs about 0.141 upwards.
                if (depth > 1e-5f) {
                    // Standing on ground: only lift, never slide down a walkable slope.
                    const glm::vec3 push =
                        n.y >= groundCos ? glm::vec3(0.0f, depth / std::max(n.y, 1e-3f), 0.0f) : n * depth;
                    position += push;
                    moved = true;
                }
                // Removes only the part heading into the solid, for all later substeps too: (0.2,
                // -0.1, 0) against flat ground becomes (0.2, 0, 0).
                const float into = glm::dot(step, n);
                if (into < 0.0f) step -= n * into;
            }
            if (!moved) break;
        }
    }
    return flags;
}

} // namespace engine
