#pragma once
#include "game/pet/AreaEntranceBase.h"
#include "game/core/TlScenes.h"

namespace tolvane {

// An entrance that fades to another scene (the dresser, the cave, ...).
class ChangeSceneAreaEntrance : public AreaEntranceBase {
public:
    TlScenes scene = TlScenes::MAIN_MENU;
    void OnActivationButtonClick() override;
};

} // namespace tolvane
