#include "game/care/EggShape.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {
constexpr float kPi = 3.14159265f;

// Radius and height at t, and the (unnormalised) outward normal in the profile's plane.
engine::LathePoint At(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float a = t * kPi;
    return {std::sin(a) * (1.0f - 0.18f * t), (1.0f - std::cos(a)) * EggShape::HEIGHT * 0.5f, std::sin(a),
            -std::cos(a)};
}
} // namespace

std::vector<engine::LathePoint> EggShape::Profile(int rows) {
    std::vector<engine::LathePoint> out;
    for (int i = 0; i <= rows; ++i) out.push_back(At(float(i) / float(rows)));
    return out;
}

// The lathe turns a profile point (r, y) to (r cos, y, -r sin).
glm::vec3 EggShape::Point(float t, float theta) {
    const engine::LathePoint p = At(t);
    return {p.radius * std::cos(theta), p.y, -p.radius * std::sin(theta)};
}

glm::vec3 EggShape::Normal(float t, float theta) {
    const engine::LathePoint p = At(t);
    return glm::normalize(glm::vec3(p.normalRadius * std::cos(theta), p.normalY, -p.normalRadius * std::sin(theta)));
}

} // namespace tolvane
