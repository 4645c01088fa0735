#include "game/pet/GameplayBasePanel.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Names.h"

namespace tolvane {

void GameplayBasePanel::HandleAdReward() {
    engine::LogInfo(gameObject().name() + " is missing HandleAdReward implementation");
}

void GameplayBasePanel::OnEnableAction() {
    engine::GameObject* manager = world().Find(Names::CAMERAS_MANAGER);
    cameraManager_ = manager ? manager->Weak() : engine::WeakRef<engine::GameObject>();
    ResumeAd();
}

void GameplayBasePanel::OnDisableAction() {
    cameraManager_.reset();
    DetachAdRewardHandler();
}

} // namespace tolvane
