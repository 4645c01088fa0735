#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// A component that can show a rewarded video and hears when the player earned its reward.
class RewardedAdBase : public engine::Component {
public:
    // The advertising service reports a reward (possibly twice for one viewing).
    virtual void OnReward(double adValue) = 0;
};

} // namespace tolvane
