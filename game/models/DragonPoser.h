#pragma once
#include "game/models/DragonPose.h"
#include "game/models/DragonRig.h"

#include <glm/vec3.hpp>

#include <vector>

namespace tolvane {

// Where one part of the dragon stands relative to its parent (Euler degrees, as transforms take them).
struct BonePlacement {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
};

// Turns a pose into the placement of every part of a rig: the one place that knows which joint
// value moves which part, shared by the scene's animator and the model previews.
class DragonPoser {
public:
    static std::vector<BonePlacement> Place(const DragonRig& rig, const DragonPose& pose);
    // The same into `out`, reusing its room (once a frame, for the dragon on screen).
    static void Place(const DragonRig& rig, const DragonPose& pose, std::vector<BonePlacement>& out);
};

} // namespace tolvane
