#pragma once
#include "game/pet/AreaEntranceBase.h"

namespace tolvane {

// The ball field's entrance: leaves exploration and starts the play-ball mode.
class FetchingEntrance : public AreaEntranceBase {
public:
    void OnActivationButtonClick() override;
};

} // namespace tolvane
