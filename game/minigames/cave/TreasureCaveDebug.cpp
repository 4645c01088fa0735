/*
 * Hides the cave's debug button at start if so configured, and creates the panel from its template
 * when a press is accepted.
 */
#include "game/minigames/cave/TreasureCaveDebug.h"

#include "engine/core/World.h"
#include "engine/ui/Widget.h"
#include "game/core/DelayedTouch.h"

namespace tolvane {

void TreasureCaveDebug::Start() {
    if (hideDebugButton && debugButton) debugButton->active = false;
}

// The hidden flag is tested first, so a refused press never reaches TryTouch.
void TreasureCaveDebug::OpenDebugPanel() {
    // Cheats only where the button may show.
    if (hideDebugButton || !DelayedTouch::TryTouch() || debugPanel.empty()) return;
    world().Instantiate(debugPanel);
}

} // namespace tolvane
