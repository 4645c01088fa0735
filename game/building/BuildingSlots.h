#pragma once
#include "engine/core/Component.h"
#include "game/pet/BuildingPlots.h"

namespace tolvane {

// Placed above a scene's building slots: tells the HUD where the nearest empty plot is.
class BuildingSlots : public engine::Component, public BuildingPlots {
public:
    std::optional<glm::vec3> NearestFreePlot(const glm::vec3& from) const override;
};

} // namespace tolvane
