/*
 * Finds the object tagged for the game's action HUD and passes its HomeActions, or null when no
 * such object exists, to the runner entry; the returned action does nothing once this component is
 * gone.
 */
#include "game/building/DragonEntrance.h"

#include "engine/core/World.h"
#include "game/pet/DragonRunnerAreaEntrance.h"
#include "game/core/HomeActions.h"
#include "game/core/Tags.h"

namespace tolvane {

void DragonEntrance::HandleOnEnterButton() {
    engine::GameObject* hudObject = world().FindWithTag(Tags::GAME_UI_ACTIONS);
    DragonRunnerAreaEntrance::EnterRunner(hudObject ? hudObject->GetComponent<HomeActions>() : nullptr);
}

AdditionalAction DragonEntrance::GetOnEnterAction() {
    auto self = Weak(this);
    return [self] {
        if (self) self->HandleOnEnterButton();
    };
}

} // namespace tolvane
