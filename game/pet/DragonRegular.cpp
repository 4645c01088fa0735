#include "game/pet/DragonRegular.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/Tags.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/Dragons.h"

namespace tolvane {

void DragonRegular::Start() {
    engine::GameObject* made = LoadDragon();
    if (!made) return;
    engine::Transform& t = made->transform();
    t.SetLocalScale(t.localScale() * dragonScale);
    t.Rotate(glm::vec3(0.0f, dragonRotation, 0.0f), true);
    const glm::vec3 home = DragonMemory::GetLastPosition();
    t.SetPosition(home);
    if (auto* agent = made->GetComponent<engine::NavMeshAgent>()) agent->Warp(home);
    // The HUD (when the scene has one) puts a sleeping dragon to bed itself as it starts, in its night
    // look; without a HUD the dragon still lies down at once.
    if (DragonMemory::isDragonSleeping() && !world().FindWithTag(Tags::GAME_UI_ACTIONS))
        Dragons::goSleepInstantly(*made);
}

} // namespace tolvane
