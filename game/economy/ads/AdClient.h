#pragma once
#include "game/economy/ads/AdError.h"
#include "game/economy/ads/InterstitialAd.h"
#include "game/economy/ads/RewardedAd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace tolvane {

// The advertising service as the game uses it: initialise, load interstitials and rewarded
// videos for a unit id. Completions and events may arrive on any thread and at any later
// time; the game's handlers only store what they are told or schedule work for the main thread.
class AdClient {
public:
    using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    virtual ~AdClient() = default;

    // childDirected: every request asks for child-directed treatment.
    virtual void Initialize(bool childDirected, std::function<void()> onInitialized) = 0;
    // Completion with an advertisement, or with an error and none.
    virtual void LoadInterstitial(std::string_view unitId, InterstitialLoaded onLoaded) = 0;
    // Completion with an advertisement, or an error, or (a fault of the service) neither.
    virtual void LoadRewarded(std::string_view unitId, RewardedLoaded onLoaded) = 0;
    // Called once per frame on the main thread with the real seconds since the last frame.
    virtual void Pump(double realDeltaSeconds) {}
};

} // namespace tolvane
