#include "game/pet/GameplayBasePanel.h"

#include "engine/core/World.h"
#include "game/core/Names.h"

namespace tolvane {

void GameplayBasePanel::OnEnableAction() {
    engine::GameObject* manager = world().Find(Names::CAMERAS_MANAGER);
    cameraManager_ = manager ? manager->Weak() : engine::WeakRef<engine::GameObject>();
}

void GameplayBasePanel::OnDisableAction() { cameraManager_.reset(); }

} // namespace tolvane
