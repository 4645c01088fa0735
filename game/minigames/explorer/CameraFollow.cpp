/*
 * Places the camera in LateUpdate, after the frame's ordinary updates, so it follows where the
 * dragon has just moved; without a player it stays put.
 */
#include "game/minigames/explorer/CameraFollow.h"

#include "engine/core/GameObject.h"

namespace tolvane {

void CameraFollow::LateUpdate() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const glm::vec3 at = p->transform().position();
    transform().SetPosition(at - p->transform().forward() * cameraDistance);
    transform().LookAt(at);
    // Raised only after aiming, so the extra height does not tilt the view down.
    transform().SetPosition(transform().position() + glm::vec3(0.0f, HEIGHT, 0.0f));
}

} // namespace tolvane
