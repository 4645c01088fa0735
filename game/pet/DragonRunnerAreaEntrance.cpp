/*
 * Loads the runner menu unless energy is 20 or less and a HUD exists to say so; without a HUD even
 * a tired dragon gets in.
 */
#include "game/pet/DragonRunnerAreaEntrance.h"

#include "game/core/HomeActions.h"
#include "game/core/TlSceneManager.h"
#include "game/pet/DragonMemory.h"

namespace tolvane {

void DragonRunnerAreaEntrance::OnActivationButtonClick() { EnterRunner(FindHomeActions()); }

void DragonRunnerAreaEntrance::EnterRunner(HomeActions* hud) {
    if (DragonMemory::getEnergy() <= MIN_ENERGY_TO_RUN && hud) {
        hud->OpenNotEnoughEnergyPanel();
        return;
    }
    TlSceneManager::LoadScene(TlScenes::DRAGON_RUNNER_MENU);
}

} // namespace tolvane
