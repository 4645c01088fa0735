#pragma once
#include "game/care/RadialDelayedButton.h"

namespace tolvane {

// The shield power-up: obstacles do the runner no harm for a while, then it cools down.
class InvincibleButton : public RadialDelayedButton {
public:
    float durationFactor = 0.0f;
    float delayFactor = 0.0f;

    void Awake() override;
    void OnButtonAction() override;
    float GetUpgradedDurationInSeconds() override;
    int64_t GetUpgradedActionDelay() override;
    void DisableInvincible();
};

} // namespace tolvane
