/*
 * Answers the two buttons of the pause panel through the exploration's controller, ignoring
 * touches that DelayedTouch turns down. With no controller in the scene it sets the time scale
 * back itself.
 */
#include "game/minigames/explorer/ExplorerPausePanel.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/TlSceneManager.h"
#include "game/minigames/explorer/ExplorerGameController.h"

namespace tolvane {

void ExplorerPausePanel::Resume() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    if (ExplorerGameController* game = ExplorerGameController::Find(world()))
        game->ResumeGame();
    else
        engine::Time::setTimeScale(1.0f);
    world().Destroy(gameObject());
}

void ExplorerPausePanel::Exit() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    ExplorerGameController* game = ExplorerGameController::Find(world());
    if (!game) {
        // The time scale is global, so a paused world has to be released before the next scene
        // loads.
        engine::Time::setTimeScale(1.0f);
        if (!TlSceneManager::PlayFadeOut(TlScenes::GAME_REGULAR)) TlSceneManager::Load(TlScenes::GAME_REGULAR);
        return;
    }
    world().Destroy(gameObject());
    // Ends the exploration through the usual path, which opens the time-over panel.
    game->MakeGameOver();
}

} // namespace tolvane
