#pragma once
#include <glm/vec3.hpp>

#include <optional>

namespace tolvane {

// What the HUD's Build button asks of the scene's building slots: where the nearest plot still
// waiting for a structure lies.
class BuildingPlots {
public:
    virtual ~BuildingPlots() = default;
    virtual std::optional<glm::vec3> NearestFreePlot(const glm::vec3& from) const = 0;
};

} // namespace tolvane
