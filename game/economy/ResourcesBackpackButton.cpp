/*
 * Opens the backpack on a tap that DelayedTouch accepts, recording the touch time before the
 * optional sound and the new panel.
 */
#include "game/economy/ResourcesBackpackButton.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/World.h"
#include "game/core/DelayedTouch.h"

namespace tolvane {

void ResourcesBackpackButton::OpenBackpack() {
    if (DelayedTouch::CannotTouch()) return;
    DelayedTouch::UpdateTouchTime();
    if (audioSource && !buttonFeedback.empty()) audioSource->PlayOneShot(buttonFeedback);
    world().Instantiate(backpack);
}

} // namespace tolvane
