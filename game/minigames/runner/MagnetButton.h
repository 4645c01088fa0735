#pragma once
#include "game/care/RadialDelayedButton.h"

namespace tolvane {

// The magnet power-up: draws the items on the track to the runner for a while, then cools down.
class MagnetButton : public RadialDelayedButton {
public:
    float durationFactor = 0.0f;
    float delayFactor = 0.0f;

    void Awake() override;
    void OnButtonAction() override;
    float GetUpgradedDurationInSeconds() override;
    int64_t GetUpgradedActionDelay() override;
    void DisableMagnet();
};

} // namespace tolvane
