/*
 * Shows at most one information panel, tracked by a weak reference, and closes it once the click
 * sound has had time to play.
 */
#include "game/care/ElementsPanel.h"

#include "engine/core/World.h"
#include "game/care/CareSound.h"
#include "game/core/DelayedTouch.h"

namespace tolvane {

void ElementsPanel::OpenElementsPanel() {
    if (!DelayedTouch::TryTouch() || panel_) return;
    if (engine::GameObject* p = world().Instantiate(elementsPanelPrefab)) panel_ = p->Weak();
}

void ElementsPanel::DestroyPanel() {
    CareSound::Play(buttonFeedback, 1.0f);
    StartRoutine(DestroyAfter(CareSound::Length(buttonFeedback)));
}

engine::Routine ElementsPanel::DestroyAfter(float seconds) {
    // Until this wait ends panel_ stays set, so OpenElementsPanel opens no second one.
    co_await engine::WaitForSecondsRealtime(seconds);
    if (engine::GameObject* p = panel_.get()) world().Destroy(p);
    panel_ = {};
}

} // namespace tolvane
