#pragma once
#include "game/economy/ads/AdError.h"
#include "game/economy/ads/AdValue.h"

#include <functional>
#include <string>

namespace tolvane {

// A loaded full-screen advertisement shown between scenes. The service calls the event
// handlers the game set; each may be empty.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    // Releases it; a destroyed advertisement can no longer be shown and sends no more events.
    virtual void Destroy() = 0;
    virtual std::string GetResponseInfo() const = 0;

    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

} // namespace tolvane
