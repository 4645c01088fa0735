#pragma once
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

// Whether a planned path reaches its target, stops as close as it can get, or does not exist.
enum class NavPathStatus { Complete, Partial, Invalid };

// A planned walk: the turning points from the start to the end, and whether it reaches the asked target.
struct NavPath {
    std::vector<glm::vec3> corners; // first = start, last = end point
    NavPathStatus status = NavPathStatus::Invalid;

    float Length() const;
};

} // namespace engine
