/*
 * Computes the ground's height at any point from fixed formulas, with no stored state, so equal
 * coordinates give equal heights. HeightAt adds up waves, hill and mountains, then takes off the
 * basin given by LakeFactor.
 */
#include "game/scenes/explorer/ExplorerTerrain.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace tolvane {

float ExplorerTerrain::LakeFactor(float x, float z) {
    // Halfway out d is 0.5 and the factor 0.75, which digs 10.5 of the full 14.
    const float d = glm::length(glm::vec2(x, z) - LAKE) / LAKE_RADIUS;
    return d >= 1.0f ? 0.0f : (1.0f - d * d);
}

float ExplorerTerrain::HeightAt(float x, float z) {
    float h = 25.0f;
    h += 3.0f * std::sin(x * 0.031f) * std::cos(z * 0.027f);
    h += 1.6f * std::sin(x * 0.071f + 1.3f) * std::sin(z * 0.063f + 0.4f);
    h += 0.6f * std::sin(x * 0.17f + z * 0.11f);
    // Hills to the north-west.
    const float hill = glm::length(glm::vec2(x + 80.0f, z + 70.0f));
    h += 14.0f * std::exp(-hill * hill / 2400.0f);
    // Mountains round the edge keep the dragon in.
    const float edge = std::max(std::abs(x), std::abs(z)) / (SIZE * 0.5f);
    // Starts from zero at about 130 from the origin, so there is no step, and reaches the full 55
    // at 180.
    if (edge > 0.72f) h += std::pow((edge - 0.72f) / 0.28f, 2.0f) * 55.0f;
    // The lake basin.
    h -= LakeFactor(x, z) * 14.0f;
    return h;
}

} // namespace tolvane
