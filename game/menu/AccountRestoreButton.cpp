/*
 * Decides when the restore offer is visible and routes a tap to the right panel, asking first if a
 * dragon would be lost.
 */
#include "game/menu/AccountRestoreButton.h"

#include "engine/core/World.h"
#include "game/core/GameMemory.h"
#include "game/core/Utils.h"
#include "game/menu/OldTolvaneChecker.h"
#include "game/menu/RestoreTLPanel.h"
#include "game/pet/ConfirmActionPanel.h"
#include "game/pet/DragonMemory.h"

namespace tolvane {

bool AccountRestoreButton::IsShown() { return !GameMemory::IsDragonRestored(); }

void AccountRestoreButton::RestoreDragon(engine::World& world) {
    if (!DragonMemory::HasDragon()) {
        OldTolvaneChecker::ShowPanel(world);
        return;
    }
    // The callback keeps a bare pointer, so the world must still exist on confirmation.
    engine::World* w = &world;
    ConfirmActionPanel::Ask(world, Utils::Translate(TextKey("restore/warning")), [w] { RestoreTLPanel::Open(*w); });
}

} // namespace tolvane
