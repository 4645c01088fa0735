#pragma once
#include "game/pet/AreaEntranceBase.h"

namespace tolvane {

// The cauldron's entrance: starts feeding through the HUD.
class FeederEntrance : public AreaEntranceBase {
public:
    void OnActivationButtonClick() override;
};

} // namespace tolvane
