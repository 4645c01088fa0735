/*
 * After the touch check, plays its sound, has the scene's Egg, if there is one, show the parts
 * potions, then destroys its own object.
 */
#include "game/care/PartsDialogButton.h"

#include "engine/core/World.h"
#include "game/care/CareSound.h"
#include "game/care/Egg.h"
#include "game/core/DelayedTouch.h"

namespace tolvane {

void PartsDialogButton::closeDialog() {
    if (!DelayedTouch::TryTouch()) return;
    CareSound::Play(buttonFeedback, 1.0f);
    if (Egg* egg = world().FindObjectOfType<Egg>()) egg->showPartsColoringPotionsGrid();
    world().Destroy(&gameObject());
}

} // namespace tolvane
