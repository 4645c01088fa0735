/*
 * Answers the book's buttons by asking for the matching scene, and empties the list object on
 * request.
 */
#include "game/minigames/GamesBook.h"

#include "engine/core/World.h"
#include "game/core/TlSceneManager.h"
#include "game/minigames/explorer/ExplorerMemory.h"

#include <vector>

namespace tolvane {

void GamesBook::ToMainGame() { TlSceneManager::LoadScene(TlScenes::GAME_REGULAR); }
void GamesBook::ToDragonRunner() { TlSceneManager::LoadScene(TlScenes::DRAGON_RUNNER_MENU); }
void GamesBook::ToArenaMenu() { TlSceneManager::LoadScene(TlScenes::ARENA_MENU); }
void GamesBook::ToTreasureCave() { TlSceneManager::LoadScene(TlScenes::TREASURY_CAVE); }
void GamesBook::ToFireBallMaster() { TlSceneManager::LoadScene(TlScenes::FIRE_SHOOTER); }

void GamesBook::ToExplorer() {
    // The state is saved before the scene is requested, so it is already in place when the
    // explorer starts.
    ExplorerMemory::SaveState(ExplorerState::REGULAR);
    TlSceneManager::LoadScene(TlScenes::EXPLORER);
}

void GamesBook::ClearList() {
    engine::GameObject* content = list.get();
    if (!content) return;
    // Loops over a copy, because destroying a child may change the list being walked.
    for (engine::Transform* child : std::vector<engine::Transform*>(content->transform().children()))
        world().Destroy(child->gameObject());
}

} // namespace tolvane
