#pragma once
#include "game/economy/ads/AdClient.h"
#include "game/economy/ads/HouseAdSession.h"

#include <memory>
#include <optional>

namespace tolvane {

// The game's own advertisements: full-screen cards about the game's features instead of an
// outside service's videos. Loads complete at the next frame; with advertisements off every
// load fails, as on a device without a connection. Only one card is on screen at a time.
class HouseAds : public AdClient {
public:
    explicit HouseAds(bool enabled = true);
    ~HouseAds() override;

    bool enabled() const;
    void Initialize(bool childDirected, std::function<void()> onInitialized) override;
    void LoadInterstitial(std::string_view unitId, InterstitialLoaded onLoaded) override;
    void LoadRewarded(std::string_view unitId, RewardedLoaded onLoaded) override;
    // Runs the completions queued before this frame and moves the card on screen on.
    void Pump(double realDeltaSeconds) override;

    // The card on screen, if any.
    const HouseAdSession* Showing() const;
    // The player's close control; false (and nothing happens) while the card cannot be closed.
    bool Close();
    bool childDirected() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace tolvane
