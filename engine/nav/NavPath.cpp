/*
 * Adds up the straight distances between neighbouring corners, so a path with fewer than two
 * corners measures 0.
 */
#include "engine/nav/NavPath.h"

#include <glm/geometric.hpp>

namespace engine {

float NavPath::Length() const {
    float d = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) d += glm::distance(corners[i - 1], corners[i]);
    return d;
}

} // namespace engine
