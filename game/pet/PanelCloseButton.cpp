/*
 * Plays the click clip and hands its length to a routine that hides or destroys the panel, with
 * the action passed along; a third path runs the action at once, with no wait.
 */
#include "game/pet/PanelCloseButton.h"

#include "engine/core/World.h"
#include "game/core/CoroutineUtil.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"

namespace tolvane {

namespace {
float PlayClick(engine::World& world, const std::string& clip) {
    if (clip.empty()) return 0.0f;
    if (FeedbackSound* s = FeedbackSound::Find(world)) s->Play(clip);
    // The length is returned even when no FeedbackSound is found, so the wait does not depend on
    // it.
    return FeedbackSound::ClipLength(clip);
}
} // namespace

void PanelCloseButton::ClosePanel() {
    if (!DelayedTouch::TryTouch()) return;
    const float length = PlayClick(world(), clickClip);
    StartRoutine(CoroutineUtil::PlaySoundAndClose(panelToClose, length, action));
}

void PanelCloseButton::DestroyPanel() {
    if (!DelayedTouch::TryTouch()) return;
    const float length = PlayClick(world(), clickClip);
    StartRoutine(CoroutineUtil::PlaySoundAndDestroy(panelToClose, length, action));
}

void PanelCloseButton::InvokeAdditionalAction() {
    PlayClick(world(), clickClip);
    if (action) action();
}

} // namespace tolvane
