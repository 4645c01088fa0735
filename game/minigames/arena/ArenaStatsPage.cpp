/*
 * Installs a page object that opens the dragon's stats panel.
 */
#include "game/minigames/arena/ArenaStatsPage.h"

#include "game/minigames/arena/BattleDragonStatsPanelHandler.h"

namespace tolvane {

void ArenaStatsPage::Install() {
    // Static, so the pointer handed to Set stays valid.
    static ArenaStatsPage page;
    BattleStatsPage::Set(&page);
}

void ArenaStatsPage::Open(engine::World& world) { BattleDragonStatsPanelHandler::Open(world); }

} // namespace tolvane
