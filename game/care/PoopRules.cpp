/*
 * Decides by age whether a dropping can be stepped into, and removes a cleaned one from the stored
 * positions.
 */
#include "game/care/PoopRules.h"

#include "game/pet/DragonMemory.h"

#include <glm/geometric.hpp>

#include <vector>

namespace tolvane {

bool PoopRules::CanBeSteppedIn(int64_t creationTime, int64_t now) { return now - creationTime >= STEP_IN_DELAY_MS; }

bool PoopRules::ForgetStoredPoop(const glm::vec3& position) {
    std::vector<glm::vec3> stored = DragonMemory::GetPoopsPositions();
    int best = -1;
    float bestDistance = SAME_SPOT;
    for (size_t i = 0; i < stored.size(); ++i) {
        const float d = glm::distance(stored[i], position);
        // Starting from SAME_SPOT makes it the upper limit: of entries 0.008 and 0.003 away, the
        // second is removed; one 0.02 away stays.
        if (d <= bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    if (best < 0) return false;
    stored.erase(stored.begin() + best);
    DragonMemory::SetPoopsPositions(stored);
    return true;
}

} // namespace tolvane
