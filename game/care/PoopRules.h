#pragma once
#include <glm/vec3.hpp>

#include <cstdint>

namespace tolvane {

// The rules of droppings: what cleaning pays and costs, when the dragon may step into one,
// and taking a cleaned one out of the stored list the moment it is cleaned (so a quit right
// after a tap never brings it back).
class PoopRules {
public:
    // A dropping younger than this is not stepped into (the dragon has just left it).
    static constexpr int64_t STEP_IN_DELAY_MS = 5000;
    // Health the dragon loses when it walks into an old dropping.
    static constexpr float DIRT_HEALTH = -10.0f;
    // How far a stored position may be from the dropping's own and still be it.
    static constexpr float SAME_SPOT = 0.01f;

    static bool CanBeSteppedIn(int64_t creationTime, int64_t now);
    // Removes the stored dropping at `position` (the nearest within SAME_SPOT) and stores
    // the rest. False, and nothing written, when no stored dropping is there.
    static bool ForgetStoredPoop(const glm::vec3& position);
};

} // namespace tolvane
