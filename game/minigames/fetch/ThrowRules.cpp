/*
 * Turns a speed option and a ball's recent movement into a throwing force, holding no state.
 */
#include "game/minigames/fetch/ThrowRules.h"

#include <algorithm>
#include <array>

namespace tolvane {

float ThrowRules::SpeedFor(int option) {
    static constexpr std::array<float, 6> kSpeeds{5000.0f, 7500.0f, 10000.0f, 12500.0f, 15000.0f, 20000.0f};
    return option >= 1 && option <= 6 ? kSpeeds[std::size_t(option - 1)] : 10000.0f;
}

glm::vec3 ThrowRules::Force(float speed, const glm::vec3& moved) {
    glm::vec3 f = moved * speed;
    f.z = std::min(f.z, FORCE_Z);
    // A backward flick still ends at 5 * 2.75 = 13.75 forward.
    if (f.z < 0.0f) f.z = 5.0f;
    f.z *= 2.75f;
    f.x *= 0.25f;
    f.y = std::min(f.y, FORCE_Y);
    return f;
}

} // namespace tolvane
