/*
 * Shows and hides the developer panel and passes its commands straight on to
 * ExplorerEnemiesMemory, keeping no state of its own.
 */
#include "game/minigames/explorer/ExplorerDebug.h"

#include "engine/ui/Widget.h"
#include "game/minigames/explorer/ExplorerEnemiesMemory.h"

namespace tolvane {

void ExplorerDebug::Open() {
    if (panel) panel->active = true;
}

void ExplorerDebug::Close() {
    if (panel) panel->active = false;
}

// Monsters are numbered from 0, so 0 and 1 here are NO_001 and NO_002.
void ExplorerDebug::KillFirst() { ExplorerEnemiesMemory::Kill(0); }
void ExplorerDebug::KillSecond() { ExplorerEnemiesMemory::Kill(1); }
void ExplorerDebug::ResetMonsters() { ExplorerEnemiesMemory::Reset(); }

} // namespace tolvane
