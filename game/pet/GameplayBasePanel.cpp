/*
 * Keeps the home cameras still while a gameplay panel is open. OnEnableAction finds the camera
 * manager, holds it weakly and switches its script off unless a ball game is running, then resumes
 * the video offer. OnDisableAction undoes only what this panel did, with tookCameraControl_
 * carrying that fact from one to the other.
 */
#include "game/pet/GameplayBasePanel.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Names.h"
#include "game/core/Tags.h"
#include "game/pet/CameraManager.h"
#include "game/pet/Game.h"
#include "game/pet/GameMode.h"

namespace tolvane {

void GameplayBasePanel::HandleAdReward() {
    engine::LogInfo(gameObject().name() + " is missing HandleAdReward implementation");
}

// Without a tagged game object, or without a Game on it, the answer is true, so the panel may
// still take the cameras.
bool GameplayBasePanel::MeetGameRequirements() const {
    engine::GameObject* g = GetMainGameplayScript();
    Game* game = g ? g->GetComponent<Game>() : nullptr;
    return !game || game->getGameMode() != GameMode::BALL_FETCHING;
}

engine::GameObject* GameplayBasePanel::GetMainGameplayScript() const { return world().FindWithTag(Tags::GAME); }

void GameplayBasePanel::OnEnableAction() {
    engine::GameObject* manager = world().Find(Names::CAMERAS_MANAGER);
    cameraManager_ = manager ? manager->Weak() : engine::WeakRef<engine::GameObject>();
    // Touches on the panel must not turn the camera.
    if (CameraManager* cameras = manager ? manager->GetComponent<CameraManager>() : nullptr;
        cameras && !tookCameraControl_ && MeetGameRequirements()) {
        cameras->DisableCamerasScript();
        tookCameraControl_ = true;
    }
    ResumeAd();
}

void GameplayBasePanel::OnDisableAction() {
    // Closing gives the player's control back to the camera that had it.
    if (tookCameraControl_)
        if (engine::GameObject* manager = cameraManager_.get())
            if (auto* cameras = manager->GetComponent<CameraManager>()) cameras->EnableCamerasScript();
    // Clearing the flag makes a second disable leave the cameras alone.
    tookCameraControl_ = false;
    cameraManager_.reset();
    DetachAdRewardHandler();
}

} // namespace tolvane
