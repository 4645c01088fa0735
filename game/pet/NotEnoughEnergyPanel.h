#pragma once
#include "game/pet/GameplayBasePanel.h"

namespace engine {
class Button;
}

namespace tolvane {

// Tells the player the dragon is too tired to play, and offers a video that fills its energy.
class NotEnoughEnergyPanel : public GameplayBasePanel {
public:
    static constexpr const char* TEMPLATE = "ui/notEnoughEnergyPanel";

    void Start() override;
    // A watched video: full energy, and the panel goes 0.1 s later.
    void HandleAdReward() override;
    void Close();

private:
    bool rewarded_ = false;
};

} // namespace tolvane
