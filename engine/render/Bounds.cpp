/*
 * Transforms boxes and tests rays against them. Both methods treat a box whose min exceeds its max
 * on some axis as empty: its transform is empty too, and rays miss it.
 */
#include "engine/render/Bounds.h"

#include <algorithm>
#include <cmath>

namespace engine {

Bounds Bounds::Transformed(const glm::mat4& m) const {
    Bounds out;
    if (!Valid()) return out;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 c((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        out.Include(glm::vec3(m * glm::vec4(c, 1.0f)));
    }
    return out;
}

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    if (!Valid()) return std::nullopt;
    float tmin = 0.0f;
    float tmax = std::numeric_limits<float>::max();
    for (int a = 0; a < 3; ++a) {
        const float d = ray.direction[a];
        const float o = ray.origin[a];
        // A ray parallel to these two planes cannot enter between them later, so it must start
        // there; dividing by a zero d would give infinities or NaN.
        if (std::fabs(d) < 1e-12f) {
            if (o < min[a] || o > max[a]) return std::nullopt;
            continue;
        }
        float t0 = (min[a] - o) / d;
        float t1 = (max[a] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tmin = std::max(tmin, t0);
        tmax = std::min(tmax, t1);
        if (tmin > tmax) return std::nullopt;
    }
    return tmin;
}

} // namespace engine
