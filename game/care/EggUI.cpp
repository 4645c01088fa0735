/*
 * Opens the egg's pause panel under a fixed name, by which the next press finds the old panel and
 * destroys it, so panels don't pile up.
 */
#include "game/care/EggUI.h"

#include "engine/core/World.h"
#include "game/care/CareSound.h"
#include "game/core/DelayedTouch.h"
#include "game/core/Names.h"

namespace tolvane {

void EggUI::OpenPauseEggPanel() {
    if (!DelayedTouch::TryTouch()) return;
    if (engine::GameObject* old = world().Find(Names::EGG_PAUSE_PANEL)) world().Destroy(old);
    CareSound::Play(buttonClip, 1.0f);
    if (engine::GameObject* panel = world().Instantiate(pausePanelPrefab))
        panel->SetName(std::string(Names::EGG_PAUSE_PANEL));
}

} // namespace tolvane
