#pragma once
#include "game/economy/ads/AdError.h"
#include "game/economy/ads/AdReward.h"
#include "game/economy/ads/AdValue.h"

#include <functional>
#include <string>

namespace tolvane {

// A loaded rewarded video. Show takes the callback the service calls when the player has
// earned the reward; closing the video early never calls it.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual bool CanShowAd() const = 0;
    virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward) = 0;
    virtual void Destroy() = 0;
    virtual std::string GetResponseInfo() const = 0;

    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

} // namespace tolvane
