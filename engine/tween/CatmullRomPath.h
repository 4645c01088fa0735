#pragma once
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

// A smooth curve through every given point, walked at an even speed, for objects flying along arcs.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    // Points closer than a hair to their predecessor are dropped; fewer than two points make a point path.
    explicit CatmullRomPath(std::vector<glm::vec3> points);

    // Position at progress t (0..1) along the curve's length; t = 0 and t = 1 give the end points exactly.
    glm::vec3 Evaluate(float t) const;
    float Length() const { return length_; }
    const std::vector<glm::vec3>& Points() const { return points_; }

private:
    glm::vec3 Segment(size_t i, float u) const;

    std::vector<glm::vec3> points_;
    std::vector<float> cumulative_; // arc length at each sample
    float length_ = 0.0f;
    static constexpr int kSamplesPerSegment = 16;
};

} // namespace engine
