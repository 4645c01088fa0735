#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/vec3.hpp>

namespace tolvane {

// The cauldron's looks while cooking: the soup that forms, the steam over it, and the pot's
// inner bounds the ladle stays in.
class CauldronHelper : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> cauldronLiquid;
    engine::WeakRef<engine::GameObject> steamEffects;
    // The pot's inside around the helper's object (centre offset and half sizes).
    glm::vec3 boundsCentre{0.0f, 2.4f, 0.0f};
    glm::vec3 boundsExtents{1.3f, 0.8f, 1.3f};

    void ShowLiquid() { Set(cauldronLiquid, true); }
    void HideLiquid() { Set(cauldronLiquid, false); }
    bool IsLiquidActive() const { return Active(cauldronLiquid); }
    void ShowSteamEffects() { Set(steamEffects, true); }
    void HideSteamEffects() { Set(steamEffects, false); }
    bool IsSteamActive() const { return Active(steamEffects); }
    // World centre and half sizes of the pot's inside.
    glm::vec3 GetBoundsCentre() const;
    glm::vec3 GetBoundsExtents() const;

private:
    static void Set(const engine::WeakRef<engine::GameObject>& o, bool on);
    static bool Active(const engine::WeakRef<engine::GameObject>& o);
};

} // namespace tolvane
