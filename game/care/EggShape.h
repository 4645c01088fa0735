#pragma once
#include "engine/render/Geometry.h"

#include <glm/vec3.hpp>

#include <vector>

namespace tolvane {

// The egg's outline, narrower at the top: the shell model is turned from it, and the cracks and shards that
// sit on the shell follow the same surface.
class EggShape {
public:
    static constexpr float HEIGHT = 2.6f; // before the shell's scale

    // The profile for the lathe, bottom (t = 0) to top (t = 1).
    static std::vector<engine::LathePoint> Profile(int rows = 28);
    // The point of the surface at height fraction t (0 bottom .. 1 top) and angle theta (radians) round the
    // upright axis, and the outward normal there.
    static glm::vec3 Point(float t, float theta);
    static glm::vec3 Normal(float t, float theta);
};

} // namespace tolvane
