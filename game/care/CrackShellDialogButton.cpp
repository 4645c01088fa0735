/*
 * Closes the dialog on the first accepted tap: closing_ turns later taps away, and a real-time
 * wait of the clip's length comes before the object is destroyed.
 */
#include "game/care/CrackShellDialogButton.h"

#include "engine/core/World.h"
#include "game/care/CareSound.h"
#include "game/core/DelayedTouch.h"

namespace tolvane {

void CrackShellDialogButton::closeDialog() {
    if (closing_ || !DelayedTouch::TryTouch()) return;
    closing_ = true;
    CareSound::Play(buttonFeedback, 1.0f);
    StartRoutine(CloseAfter(CareSound::Length(buttonFeedback)));
}

engine::Routine CrackShellDialogButton::CloseAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    world().Destroy(&gameObject());
}

} // namespace tolvane
