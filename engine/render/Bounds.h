#pragma once
#include <glm/glm.hpp>

#include <limits>
#include <optional>

namespace engine {

// A half-line in world space: taps become rays, rays pick objects.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f}; // unit length

    glm::vec3 At(float t) const { return origin + direction * t; }
};

// An axis-aligned box, used for culling, picking and framing objects.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds FromCentreSize(const glm::vec3& centre, const glm::vec3& size) {
        return Bounds{centre - size * 0.5f, centre + size * 0.5f};
    }
    bool Valid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
    glm::vec3 Centre() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return Valid() ? max - min : glm::vec3(0.0f); }
    void Include(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Include(const Bounds& b) {
        if (!b.Valid()) return;
        Include(b.min);
        Include(b.max);
    }
    bool Contains(const glm::vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
    // The box that holds this one after `m` (all eight corners transformed).
    Bounds Transformed(const glm::mat4& m) const;
    // Distance along the ray to the first hit, or nothing (a ray starting inside hits at 0).
    std::optional<float> Intersect(const Ray& ray) const;
};

} // namespace engine
