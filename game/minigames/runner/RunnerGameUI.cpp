/*
 * Opens the pause panel, stops game time under it and routes the back key to whichever panel is
 * up. Panels are found by object name, so the name given here is what later lookups rely on.
 */
#include "game/minigames/runner/RunnerGameUI.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/care/RadialDelayedButton.h"
#include "game/minigames/runner/RunnerOverPanel.h"
#include "game/minigames/runner/RunnerPausePanel.h"
#include "game/minigames/runner/RunnerScore.h"

namespace tolvane {

void RunnerGameUI::OnPausePanel() {
    if (world().Find(PAUSE_PANEL) || world().Find(RunnerScore::RUN_OVER_PANEL)) return;
    engine::GameObject* panel = world().Instantiate(pausePanelPrefab);
    // Leaving before time is stopped matters: with no panel there would be no button to resume
    // with.
    if (!panel) return;
    panel->SetName(PAUSE_PANEL);
    auto self = Weak(this);
    if (auto* pause = panel->GetComponent<RunnerPausePanel>())
        pause->resumeAction = [self] {
            if (self) self->ResumeFromPause();
        };
    // Time scale zero halts game time; the power-up buttons are told separately, here and again on
    // resuming.
    engine::Time::setTimeScale(0.0f);
    for (RadialDelayedButton* b : powerUpButtons) b->OnPause(true);
}

void RunnerGameUI::ResumeFromPause() {
    engine::Time::setTimeScale(1.0f);
    for (RadialDelayedButton* b : powerUpButtons) b->OnPause(false);
}

void RunnerGameUI::OnBackKey() {
    // The run-over panel is asked first, so it takes the key even if a pause panel also exists.
    if (engine::GameObject* over = world().Find(RunnerScore::RUN_OVER_PANEL)) {
        if (auto* panel = over->GetComponent<RunnerOverPanel>()) panel->ToMenu();
        return;
    }
    if (engine::GameObject* pause = world().Find(PAUSE_PANEL)) {
        if (auto* panel = pause->GetComponent<RunnerPausePanel>()) panel->HandleResumeButton();
        return;
    }
    OnPausePanel();
}

void RunnerGameUI::OnApplicationPause(bool paused) {
    if (paused) OnPausePanel();
}

} // namespace tolvane
