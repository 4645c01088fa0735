/*
 * Loads the dragon at start, fits it to this object's place, and swaps the home's behaviour for
 * the cave's. When no dragon could be loaded, nothing else happens.
 */
#include "game/minigames/cave/TreasuryDragonLoader.h"

#include "engine/core/World.h"
#include "game/minigames/cave/CaveDragon.h"
#include "game/pet/AnimateRegular.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/Dragons.h"

namespace tolvane {

void TreasuryDragonLoader::Start() {
    engine::GameObject* made = LoadDragon();
    if (!made) return;
    engine::Transform& t = made->transform();
    // Multiplies the scale the dragon came with, so a size it already has is kept in proportion.
    t.SetLocalScale(t.localScale() * dragonScale);
    t.Rotate(glm::vec3(0.0f, dragonRotation, 0.0f), true);
    t.SetPosition(transform().position());
    // The home's idles and tap reactions would run beside the cave's own.
    if (auto* home = made->GetComponent<AnimateRegular>()) world().Destroy(home);
    // Added only when missing, so a dragon that already has the component does not get a second
    // one.
    if (!made->GetComponent<CaveDragon>()) made->AddComponent<CaveDragon>();
    if (DragonMemory::isDragonSleeping()) Dragons::goSleepInstantly(*made);
}

} // namespace tolvane
