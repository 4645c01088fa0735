/*
 * Turns a drag into a throw. Begin clears the previous drag, Record gathers positions and
 * circling, and Release and CurveFactor read them at the end without changing them.
 */
#include "game/minigames/fetch/SwipeThrow.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace tolvane {

void SwipeThrow::Begin() {
    samples.clear();
    horizontalCircles = verticalCircles = 0.0f;
    lastDirection = 0.0f;
}

void SwipeThrow::Record(const glm::vec3& p, float time) {
    if (!samples.empty()) {
        const glm::vec3 d = p - samples.back().position;
        // Measured from the last kept position, so a slow drift still counts once it adds up to
        // 0.01.
        if (glm::length(d) < MIN_STEP) return;
        if (std::abs(d.x) > std::abs(d.y))
            horizontalCircles += CIRCLE_STEP;
        else
            verticalCircles += CIRCLE_STEP;
        if (std::abs(d.x) > 1e-6f) lastDirection = d.x > 0.0f ? 1.0f : -1.0f;
    }
    samples.push_back({p, time});
    while (samples.size() > MAX_POSITIONS) samples.pop_front();
}

// A curve takes 17 steps in each direction, as 17 x 0.12 is 2.04 while 16 give only 1.92.
float SwipeThrow::CurveFactor() const {
    if (!IsCurve()) return 0.0f;
    return lastDirection >= 0.0f ? CURVE : -CURVE;
}

std::optional<glm::vec3> SwipeThrow::Release(const glm::vec3& p, float time) const {
    if (samples.size() < 3) return std::nullopt;
    const Sample& from = samples[samples.size() - 3];
    const glm::vec3 d = p - from.position;
    const float dt = time - from.time;
    if (p.y <= from.position.y || glm::length(d) < MIN_THROW_MOVE || dt <= 0.0f) return std::nullopt;
    // Moving by (0.1, 0.3, 0) in 0.1 s gives (0.5, 1.5, 3.16): the length of the whole move sets
    // the speed along z.
    glm::vec3 v(d.x / dt * 0.5f, d.y / dt * 0.5f, glm::length(d) / dt);
    // The floor also lifts slow curves: a speed of 1.0 becomes 2.3.
    if (IsCurve()) v.z = std::max(v.z - CURVE_SLOWDOWN, MIN_CURVE_SPEED);
    for (int i = 0; i < 3; ++i) v[i] = std::clamp(v[i], minThrow, maxThrow);
    return v;
}

float SwipeThrow::Wind(float secondsInFlight) { return 1.0f + 25.0f * std::clamp(secondsInFlight / 0.5f, 0.0f, 1.0f); }

} // namespace tolvane
