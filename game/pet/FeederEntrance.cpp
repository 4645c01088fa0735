/*
 * A click starts feeding if a home HUD is found, and removes the button either way.
 */
#include "game/pet/FeederEntrance.h"

#include "game/core/HomeActions.h"

namespace tolvane {

void FeederEntrance::OnActivationButtonClick() {
    if (HomeActions* hud = FindHomeActions()) hud->StartFeeding();
    RemoveButton();
}

} // namespace tolvane
