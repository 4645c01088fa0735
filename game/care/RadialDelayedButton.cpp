/*
 * Measures a cool-down from lastUseTimestamp, which a tap sets to the present and a pause pushes
 * forward. Update compares the elapsed time with updatedDelay, feeds it to the ring and opens the
 * button. Start takes the delay and duration from the derived class, and its first cool-down must
 * pass before a tap counts.
 */
#include "game/care/RadialDelayedButton.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "game/care/RadialProgressBar.h"
#include "game/core/GameClock.h"

namespace tolvane {

void RadialDelayedButton::Start() {
    SetButtonEnabled(false);
    updatedDelay = GetUpgradedActionDelay();
    udpatedDurationSeconds = GetUpgradedDurationInSeconds();
    lastUseTimestamp = GameClock::GetTime();
    if (progressBar) progressBar->UpdateValues(0.0f, static_cast<float>(updatedDelay));
}

void RadialDelayedButton::Update() {
    if (engine::Time::timeScale() == 0.0f || engine::Time::deltaTime() == 0.0f) return;
    const int64_t now = GameClock::GetTime();
    const int64_t elapsed = now - lastUseTimestamp;
    // The ring stops moving shortly after it is full; the button itself opens whenever the
    // delay has passed, even when a long frame jumps over that short window.
    if (elapsed <= updatedDelay + 100 && progressBar) progressBar->SetCurrentValue(static_cast<float>(elapsed));
    if (!enabled_ && elapsed >= updatedDelay) SetButtonEnabled(true);
}

void RadialDelayedButton::OnPause(bool paused) {
    if (paused) {
        if (pauses_++ == 0) pauseTimestamp = GameClock::GetTime();
        return;
    }
    // A resume without an earlier pause is ignored, so the count can't drop below zero.
    if (pauses_ == 0) return;
    if (--pauses_ == 0 && pauseTimestamp != 0) {
        // Used at 1000 and paused from 3000 to 8000, the stamp moves to 6000, so 2000 ms have
        // still elapsed.
        lastUseTimestamp += GameClock::GetTime() - pauseTimestamp;
        pauseTimestamp = 0;
    }
}

void RadialDelayedButton::OnTap() {
    if (!enabled_) return;
    lastUseTimestamp = GameClock::GetTime();
    if (progressBar) progressBar->ResetValues();
    // Closed before the action runs, so a tap made from inside the action is refused.
    SetButtonEnabled(false);
    OnButtonAction();
}

void RadialDelayedButton::SetButtonEnabled(bool on) {
    enabled_ = on;
    const engine::Color& c = on ? enabledColor : disabledColor;
    if (button) {
        button->interactable = on;
        button->normalTint = c;
    }
    if (auto* panel = dynamic_cast<engine::Panel*>(image)) panel->tint = c;
}

} // namespace tolvane
