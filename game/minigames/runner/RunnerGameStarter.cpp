/*
 * Decides whether a run begins at once or waits for the help panel's button. Both ways end in
 * CreateElements, which fires the action a single time.
 */
#include "game/minigames/runner/RunnerGameStarter.h"

#include "engine/core/World.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/minigames/runner/RunnerMemory.h"

namespace tolvane {

void RunnerGameStarter::Start() {
    if (RunnerMemory::GetStartType() == RunnerStartType::RESET && !showPanelOnStart) {
        CreateElements();
        return;
    }
    // Cleared as soon as it is read, so the next start skips the panel unless the menu asks again
    // or showPanelOnStart is set.
    RunnerMemory::SetStartType(RunnerStartType::RESET);
    engine::GameObject* panel = world().Instantiate(helperPanelPrefab);
    if (!panel) {
        CreateElements();
        return;
    }
    // The panel may outlive the starter, so its callback holds a weak reference.
    auto self = Weak(this);
    if (auto* help = panel->GetComponent<RunnerHelperPanel>())
        help->onStart = [self] {
            if (self) self->CreateElements();
        };
}

void RunnerGameStarter::CreateElements() {
    if (started_) return;
    started_ = true;
    if (runnerGameElements) runnerGameElements();
}

void RunnerHelperPanel::StartGame() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    if (onStart) onStart();
    world().Destroy(&gameObject());
}

} // namespace tolvane
