#pragma once
#include "game/pet/AreaEntranceBase.h"

namespace tolvane {

// The way into the runner: a tired dragon is sent back with the not-enough-energy panel.
class DragonRunnerAreaEntrance : public AreaEntranceBase {
public:
    static constexpr float MIN_ENERGY_TO_RUN = 20.0f;
    void OnActivationButtonClick() override;

    // Opens the not-enough-energy panel when energy ≤ 20 and a HUD is there; else loads the runner menu.
    static void EnterRunner(HomeActions* hud);
};

} // namespace tolvane
