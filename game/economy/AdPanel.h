#pragma once
#include "game/economy/RewardedAdBase.h"

namespace tolvane {

// A panel with an optional rewarded-video button. The service's callbacks only
// raise a flag; the reward is granted once, on the main thread, by TryToGrantReward.
class AdPanel : public RewardedAdBase {
public:
    void OnReward(double adValue) override { rewardIsAvailable = true; }
    // The panel's own reward for a watched video.
    virtual void HandleAdReward() = 0;

    // The periodic check: grants at most once per raised flag.
    void TryToGrantReward() {
        if (!rewardIsAvailable) return;
        rewardIsAvailable = false;
        HandleAdReward();
    }
    void GrantReward() { rewardIsAvailable = true; }
    // Without an advertising service no video can be shown.
    virtual bool IsVideoAdAvailable() const { return false; }

    bool rewardIsAvailable = false;
};

} // namespace tolvane
