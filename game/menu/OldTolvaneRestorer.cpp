/*
 * Turns the record of a first-edition dragon into this game's stored state. Restore writes the
 * data, sets the restored mark and flushes last. RestoreData first resets the dragon to a
 * newborn's state and then lays the old colours, element and coins over it, so the order of its
 * calls matters.
 */
#include "game/menu/OldTolvaneRestorer.h"

#include "game/care/EggMemory.h"
#include "game/care/WearablesMemory.h"
#include "game/core/GameClock.h"
#include "game/core/GameMemory.h"
#include "game/core/TLMemory.h"
#include "game/economy/ResourcesMemory.h"
#include "game/care/BattleDragon.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonNamePanel.h"

#include <algorithm>

namespace tolvane {

namespace {
// Takes one 8-bit colour channel and scales it to 0..1. For 0xFF8000, shift 16 gives 1.0, shift 8
// gives 128 / 255, about 0.5, and shift 0 gives 0.
float Channel(int32_t rgb, int shift) { return float((uint32_t(rgb) >> shift) & 0xFFu) / 255.0f; }
} // namespace

void OldTolvaneRestorer::Restore(const OldTolvaneData& data) {
    RestoreData(data);
    GameMemory::SetDragonAsRestored();
    TLMemory::flush();
}

void OldTolvaneRestorer::RestoreData(const OldTolvaneData& data) {
    DragonMemory::SetGeneration(2);
    DragonMemory::setDragonName(data.name);
    DragonMemory::setBirthDate(data.age);
    DragonMemory::SetDefaultDragonParams();
    DragonMemory::setDragonStadium(DragonStadium::BABY);
    // The first edition gives nothing for the rest of the record: it starts as a newborn's would.
    DragonMemory::setEvolutionProgress(0.0f);
    DragonMemory::wakeUpDragon();
    DragonMemory::SetPoopsPositions({});
    // Nothing worn (what the player bought stays bought).
    for (WearableType type : kWearableTypes) WearablesMemory::Select(WearableId::NONE, type);
    WearablesMemory::ResetTriedOn();
    BattleDragon::Reset();
    GameMemory::setLastGameRunTime(GameClock::GetTime());
    DragonNamePanel::SetInitialResources();
    EggMemory::setScalesColor(Channel(data.skin.colorBase, 16), Channel(data.skin.colorBase, 8),
                              Channel(data.skin.colorBase, 0), 1.0f);
    EggMemory::setPartsColor(Channel(data.skin.colorParts, 16), Channel(data.skin.colorParts, 8),
                             Channel(data.skin.colorParts, 0), 1.0f);
    // Comes after BattleDragon::Reset, so that the old element is the last one written.
    BattleDragon::SetElement(data.element);
    // Must follow SetInitialResources, so that the old coins have the last word. The amount is
    // held to 0..5000: 800 stays 800, 12000 becomes 5000 and a negative count becomes 0.
    ResourcesMemory::SetResource(Resource::COINS, std::clamp(data.coins, 0, MAX_COINS));
}

} // namespace tolvane
