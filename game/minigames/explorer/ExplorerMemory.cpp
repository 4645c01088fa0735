#include "game/minigames/explorer/ExplorerMemory.h"

#include "game/core/TLMemory.h"

namespace tolvane {

void ExplorerMemory::SaveState(ExplorerState state) {
    TLMemory::setString(STATE, state == ExplorerState::ARENA ? "ARENA" : "REGULAR");
}

ExplorerState ExplorerMemory::LoadState() {
    return TLMemory::getString(STATE, "REGULAR") == "ARENA" ? ExplorerState::ARENA : ExplorerState::REGULAR;
}

} // namespace tolvane
