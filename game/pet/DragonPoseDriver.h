#pragma once
#include "engine/core/Component.h"
#include "game/models/DragonPoser.h"
#include "game/models/DragonRig.h"

#include <vector>

namespace engine {
class Transform;
}

namespace tolvane {

// Moves the dragon's parts every frame to the pose of what its animator is playing, blending through
// cross-fades, so each state reads as its own motion.
class DragonPoseDriver : public engine::Component {
public:
    explicit DragonPoseDriver(const DragonRig* rig) : rig_(rig) {}
    void Start() override;
    void LateUpdate() override;
    // Poses at once (a model shown before its first frame).
    void Pose();

private:
    const DragonRig* rig_;
    std::vector<BonePlacement> placements_;
    std::vector<engine::Transform*> bones_;
};

} // namespace tolvane
