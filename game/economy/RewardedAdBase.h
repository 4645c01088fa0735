#pragma once
#include "engine/core/Component.h"
#include "game/economy/ads/Admob.h"
#include "game/economy/ads/AdValue.h"
#include "game/economy/ads/RewardedAd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Widget;
}

namespace tolvane {

// A component that can show a rewarded video: loads one for its unit, shows it, and hears
// (on the main thread) when the player earned the reward. A closed or failed video is
// replaced by loading the next one.
class RewardedAdBase : public engine::Component {
public:
    std::shared_ptr<RewardedAd> rewardBasedVideo;
    // Optional: shown while a video is loaded and ready.
    engine::Widget* AdLoadedStatus = nullptr;
    std::string adUnitId{Admob::AD_REWARD_COINS};

    // The player watched a video to its end. Called once per video shown, on the main thread.
    virtual void OnReward(const AdValue& adValue) = 0;

    void InitializeAdsSdk();
    void LoadAd();
    // Shows the loaded video, or logs that none is ready.
    void watchAd();
    void DestroyAd();
    // A video is loaded and the service says it can be shown now.
    bool CanShowRewardedAd() const;

    void OnDestroy() override;

protected:
    // A fresh video has been loaded and is held in rewardBasedVideo.
    virtual void OnAdLoaded() {}
    void UnregisterEventHandlers();

private:
    void RegisterEventHandlers(RewardedAd& ad);
    void HandleLoaded(uint64_t token, std::shared_ptr<RewardedAd> ad, const std::string* error);
    uint64_t loadToken_ = 0; // completions of an older request are dropped
};

} // namespace tolvane
