#include "game/core/RangeMusicMuter.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace tolvane {

float RangeMusicMuter::VolumeAt(float distance, float radius) {
    const float denominator = radius + 2.0f;
    // A degenerate sphere (radius -2) would divide by zero: treat it as far away.
    if (!(denominator > 0.0f)) return 1.0f;
    const float v = std::clamp((distance + 0.01f) / denominator, 0.0f, 1.0f);
    return std::max(v, 0.1f);
}

void RangeMusicMuter::OnDragonStay(const glm::vec3& dragonPosition) {
    if (setMusicVolume) setMusicVolume(VolumeAt(glm::distance(dragonPosition, centre), radius));
}

void RangeMusicMuter::OnDragonExit() {
    if (setMusicVolume) setMusicVolume(1.0f);
}

} // namespace tolvane
