/*
 * Runs the dismiss callback first, while the catcher still exists, then destroys it.
 */
#include "game/core/OutsideClickPanelDismisser.h"

#include "engine/core/World.h"

namespace tolvane {

void OutsideClickPanelDismisser::HandleOutsideClick() {
    if (onPanelDismiss) onPanelDismiss();
    world().Destroy(gameObject());
}

} // namespace tolvane
