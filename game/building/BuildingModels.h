#pragma once
#include "game/building/BuildableItems.h"

#include <cstdint>
#include <memory>

namespace engine {
struct Model;
}

namespace tolvane {

// The procedural models of the building feature: every kind at each of its levels (fuller and
// grander as it rises), the empty plot, the construction site, its gauge and the ready marker.
class BuildingModels {
public:
    // The kind at `level` (1 = just built); levels beyond the kind's highest draw the highest.
    static std::shared_ptr<const engine::Model> Structure(BuildableItems kind, int32_t level);
    static std::shared_ptr<const engine::Model> Plot();
    static std::shared_ptr<const engine::Model> Site();
    static std::shared_ptr<const engine::Model> GaugeTube();
    static std::shared_ptr<const engine::Model> GaugeFill();
    static std::shared_ptr<const engine::Model> GaugeGlass();
    static std::shared_ptr<const engine::Model> ReadyMarker();
    static std::shared_ptr<const engine::Model> HighlightRing();
};

} // namespace tolvane
