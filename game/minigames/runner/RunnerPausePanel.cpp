/*
 * Silences the run's music while the panel is open and offers two ways out. Resume restarts the
 * music, calls resumeAction if one is set and removes the panel; exit removes the panel and goes
 * through RunnerPlayer::Death, so the run is scored as usual.
 */
#include "game/minigames/runner/RunnerPausePanel.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/TlSceneManager.h"
#include "game/minigames/runner/RunnerPlayer.h"

namespace tolvane {

void RunnerPausePanel::Start() {
    if (auto* runner = world().FindObjectOfType<RunnerPlayer>()) runner->PauseMusic();
}

void RunnerPausePanel::HandleResumeButton() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    if (auto* runner = world().FindObjectOfType<RunnerPlayer>()) runner->ResumeMusic();
    if (resumeAction) resumeAction();
    world().Destroy(&gameObject());
}

void RunnerPausePanel::HandleExitButton() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    RunnerPlayer* runner = world().FindObjectOfType<RunnerPlayer>();
    if (!runner) {
        // With no runner there is no Death to restore the time scale, so it happens here before
        // leaving for the menu.
        engine::Time::setTimeScale(1.0f);
        if (!TlSceneManager::PlayFadeOut(TlScenes::DRAGON_RUNNER_MENU))
            TlSceneManager::Load(TlScenes::DRAGON_RUNNER_MENU);
        return;
    }
    world().Destroy(&gameObject());
    runner->Death();
}

} // namespace tolvane
