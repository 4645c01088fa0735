#pragma once
#include "engine/core/Component.h"
#include "game/core/AdditionalAction.h"
#include "game/core/RangeCondition.h"

#include <glm/vec3.hpp>

namespace tolvane {

// Walks the dragon along a planned path to a tapped spot (exploration of the home), around trees and
// buildings, and runs an action on arrival.
class DragonController : public engine::Component {
public:
    static constexpr float ARRIVAL_REMAINING = 0.5f;
    static constexpr float AGENT_SPEED = 6.0f;

    bool goToDestination = false;
    glm::vec3 destinationPoint{0.0f};
    AdditionalAction action;
    RangeCondition rangeCondition;

    void SetDestination(const glm::vec3& destination, RangeCondition condition = {}, AdditionalAction onArrival = {});
    // Stops a pending walk without its arrival action.
    void Cancel();
    bool IsNotInRange(const glm::vec3& destination) const;

    void Start() override;
    void Update() override;

private:
    void Arrive();
};

} // namespace tolvane
