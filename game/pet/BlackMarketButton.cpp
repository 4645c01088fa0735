/*
 * Deactivates the market button and removes this component if Start() finds no dragon.
 */
#include "game/pet/BlackMarketButton.h"

#include "engine/core/World.h"
#include "engine/ui/Widget.h"
#include "game/pet/DragonMemory.h"

namespace tolvane {

void BlackMarketButton::Start() {
    if (DragonMemory::HasDragon()) return;
    if (button) button->active = false;
    world().Destroy(this);
}

} // namespace tolvane
