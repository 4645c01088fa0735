/*
 * Handles the pause panel's two buttons: each takes a touch from DelayedTouch, clicks, does its
 * work and then destroys the panel.
 */
#include "game/care/EggPausePanel.h"

#include "engine/core/World.h"
#include "game/care/CareSound.h"
#include "game/core/DelayedTouch.h"
#include "game/core/TlSceneManager.h"

namespace tolvane {

void EggPausePanel::HandleExitButton() {
    if (!DelayedTouch::TryTouch()) return;
    CareSound::Play(buttonFeedback, 1.0f);
    // When the fade reports that it did not start, the menu is loaded directly.
    if (!TlSceneManager::PlayFadeOut(TlScenes::MAIN_MENU)) TlSceneManager::LoadScene(TlScenes::MAIN_MENU);
    world().Destroy(&gameObject());
}

void EggPausePanel::HandleResumeButton() {
    if (!DelayedTouch::TryTouch()) return;
    CareSound::Play(buttonFeedback, 1.0f);
    if (actionOnResumeButton) actionOnResumeButton();
    world().Destroy(&gameObject());
}

} // namespace tolvane
