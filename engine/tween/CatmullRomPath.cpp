/*
 * Builds a table of running chord lengths, sampled at even parameter steps in each segment, then
 * looks progress up in it, so equal steps of progress cover nearly equal distances. The
 * constructor fills the table once and evaluation only reads it.
 */
#include "engine/tween/CatmullRomPath.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points) {
    for (const glm::vec3& p : points) {
        // Measured from the last point kept, so a run of tiny steps still adds a point once it has
        // moved far enough.
        if (points_.empty() || glm::distance(points_.back(), p) > 1e-6f) points_.push_back(p);
    }
    if (points_.size() < 2) return;
    const size_t segments = points_.size() - 1;
    cumulative_.reserve(segments * kSamplesPerSegment + 1);
    cumulative_.push_back(0.0f);
    glm::vec3 prev = points_.front();
    for (size_t s = 0; s < segments; ++s) {
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const glm::vec3 p = Segment(s, static_cast<float>(k) / kSamplesPerSegment);
            length_ += glm::distance(prev, p);
            cumulative_.push_back(length_);
            prev = p;
        }
    }
}

glm::vec3 CatmullRomPath::Segment(size_t i, float u) const {
    // End segments mirror their neighbour so the curve starts and ends heading along the path.
    const glm::vec3& p1 = points_[i];
    const glm::vec3& p2 = points_[i + 1];
    const glm::vec3 p0 = i == 0 ? p1 + (p1 - p2) : points_[i - 1];
    const glm::vec3 p3 = i + 2 < points_.size() ? points_[i + 2] : p2 + (p2 - p1);
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Gives exactly p1 at u = 0 and p2 at u = 1 apart from rounding, so neighbouring segments
    // meet.
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

glm::vec3 CatmullRomPath::Evaluate(float t) const {
    if (points_.empty()) return glm::vec3(0.0f);
    // The negated test also sends a NaN to the first point.
    if (points_.size() == 1 || !(t > 0.0f)) return points_.front();
    if (t >= 1.0f || length_ <= 0.0f) return points_.back();
    const float target = t * length_;
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), target);
    const size_t sample = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - cumulative_.begin()));
    const float a = cumulative_[sample - 1];
    const float b = cumulative_[sample];
    const float frac = b > a ? (target - a) / (b - a) : 0.0f;
    const size_t segment = (sample - 1) / kSamplesPerSegment;
    // Entry 0 is the start, so interval sample - 1 picks the segment: sample 20 with frac 0.5 is
    // segment 1 at u = 3.5 / 16.
    const float u = (static_cast<float>((sample - 1) % kSamplesPerSegment) + frac) / kSamplesPerSegment;
    return Segment(std::min(segment, points_.size() - 2), u);
}

} // namespace engine
