/*
 * Fills the book with one row per available mini-game and moves to a chosen game's scene. Start
 * rebuilds the list from miniGames, and the To methods hand over to TlSceneManager. The same sound
 * marks opening and closing.
 */
#include "game/core/GamesBookPanel.h"

#include "engine/core/World.h"
#include "game/core/MiniGameItem.h"
#include "game/core/TlSceneManager.h"
#include "game/minigames/explorer/ExplorerMemory.h"

namespace tolvane {

void GamesBookPanel::Start() {
    engine::GameObject* content = listContent.get();
    if (content) {
        // Iterates over a copy of the child list, because Destroy may change the original during
        // the loop.
        for (engine::Transform* child : std::vector<engine::Transform*>(content->transform().children()))
            world().Destroy(child->gameObject());
        for (const MiniGame& game : miniGames) {
            // A game whose scene is not available gets no row.
            if (!TlSceneManager::IsAvailable(game.scene)) continue;
            engine::GameObject* row = world().Instantiate(listItem, &content->transform());
            if (!row) continue;
            row->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            row->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            if (auto* item = row->GetComponent<MiniGameItem>()) item->description = game;
        }
    }
    if (audioSource && !openSound.empty()) audioSource->PlayOneShot(openSound);
}

void GamesBookPanel::OnDisable() {
    GameplayBasePanel::OnDisable();
    if (audioSource && !openSound.empty()) audioSource->PlayOneShot(openSound);
}

void GamesBookPanel::ToDragonRunner() { TlSceneManager::LoadScene(TlScenes::DRAGON_RUNNER_MENU); }
void GamesBookPanel::ToArenaMenu() { TlSceneManager::LoadScene(TlScenes::ARENA_MENU); }
void GamesBookPanel::ToFireBallMaster() { TlSceneManager::LoadScene(TlScenes::FIRE_SHOOTER); }

void GamesBookPanel::ToExplorer() {
    // Saved before the load, so the state is already set when the explorer scene starts.
    ExplorerMemory::SaveState(ExplorerState::REGULAR);
    TlSceneManager::LoadScene(TlScenes::EXPLORER);
}

} // namespace tolvane
