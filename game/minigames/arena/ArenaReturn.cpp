#include "game/minigames/arena/ArenaReturn.h"

#include "game/core/TlSceneManager.h"
#include "game/minigames/arena/ArenaMemory.h"
#include "game/minigames/explorer/ExplorerMemory.h"

namespace tolvane {

bool ArenaReturn::isGettingBackFromArena = false;

void ArenaReturn::ToGrid() {
    isGettingBackFromArena = true;
    if (!TlSceneManager::PlayFadeOut(TlScenes::ARENA_MENU)) TlSceneManager::Load(TlScenes::ARENA_MENU);
}

void ArenaReturn::ToExploration(BattleResult result) {
    // The exploration monster's id stays under its own key for the exploration to mark it beaten.
    ArenaMemory::ResetExplorerSettings();
    ExplorerMemory::SaveBattleResult(result);
    ExplorerMemory::SaveState(ExplorerState::ARENA);
    // Without an exploration to return to, the way out leads home rather than nowhere.
    const TlScenes to = TlSceneManager::IsBuilt(TlScenes::EXPLORER) ? TlScenes::EXPLORER : TlScenes::GAME_REGULAR;
    if (!TlSceneManager::PlayFadeOut(to)) TlSceneManager::Load(to);
}

} // namespace tolvane
