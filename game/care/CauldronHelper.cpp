/*
 * Switches the soup and steam objects, skipping any that are gone, and turns the pot's local box
 * into world space.
 */
#include "game/care/CauldronHelper.h"

#include "engine/core/GameObject.h"

namespace tolvane {

void CauldronHelper::Set(const engine::WeakRef<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}

bool CauldronHelper::Active(const engine::WeakRef<engine::GameObject>& o) {
    engine::GameObject* g = o.get();
    return g && g->activeSelf();
}

glm::vec3 CauldronHelper::GetBoundsCentre() const { return transform().TransformPoint(boundsCentre); }

// Scales each axis but ignores rotation, so a turned pot keeps unturned half sizes.
glm::vec3 CauldronHelper::GetBoundsExtents() const { return boundsExtents * transform().lossyScale(); }

} // namespace tolvane
