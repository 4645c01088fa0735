/*
 * A click leaves exploration before it starts the ball mode; without a home HUD nothing happens.
 */
#include "game/pet/FetchingEntrance.h"

#include "game/core/HomeActions.h"

namespace tolvane {

void FetchingEntrance::OnActivationButtonClick() {
    if (HomeActions* hud = FindHomeActions()) {
        hud->StopExplorationMode();
        hud->StartPlayBallMode();
    }
}

} // namespace tolvane
