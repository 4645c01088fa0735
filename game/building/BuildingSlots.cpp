/*
 * Looks through the slots below this object and returns the position of the closest unoccupied
 * one, or nothing when all are taken; height is left out of the distance.
 */
#include "game/building/BuildingSlots.h"

#include "engine/core/GameObject.h"
#include "game/building/StubItem.h"

#include <glm/geometric.hpp>

namespace tolvane {

std::optional<glm::vec3> BuildingSlots::NearestFreePlot(const glm::vec3& from) const {
    std::optional<glm::vec3> best;
    float bestDistance = 0.0f;
    for (StubItem* slot : gameObject().GetComponentsInChildren<StubItem>()) {
        if (slot->hasAlwaysBuiltItem || slot->buildableItem() != BuildableItems::NONE) continue;
        const glm::vec3 at = slot->transform().position();
        const float d = glm::length(glm::vec2(at.x - from.x, at.z - from.z));
        // The first free slot gets in through `!best`; on a tie the earlier one stays.
        if (!best || d < bestDistance) {
            best = at;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace tolvane
