#pragma once
#include "game/economy/RewardedAdBase.h"

namespace tolvane {

// A panel with an optional rewarded-video button. The reward only raises a flag; a check
// every 0.25 s on the main thread grants it through HandleAdReward, once per video.
class AdPanel : public RewardedAdBase {
public:
    // The panel's two repeating calls; a reward ends both and nothing else of the panel.
    static constexpr const char* BUTTON_REFRESH = "AdPanel.UpdateVideoAdButton";
    static constexpr const char* REWARD_CHECK = "AdPanel.TryToGrantReward";
    static constexpr float REFRESH_PERIOD = 0.25f;

    // Tinted white while a video can be shown, grey otherwise (each optional).
    engine::Widget* videoButton = nullptr;
    engine::Widget* videoIcon = nullptr;
    bool rewardIsAvailable = false;

    void OnReward(const AdValue& adValue) override;
    // The panel's own reward for a watched video.
    virtual void HandleAdReward() = 0;

    // Starts the button refresh and loads a video (called when the panel starts).
    void InitAd();
    // The video button: shows the video when one can be shown, otherwise nothing.
    void WatchAd();
    void TryToGrantReward();
    void GrantReward() { rewardIsAvailable = true; }
    bool IsVideoAdAvailable() const { return CanShowRewardedAd(); }
    void UpdateVideoAdButton();
    // Stops listening to the video's events and ends the panel's two repeating calls.
    void DetachAdRewardHandler();
    bool IsVideoButtonGrey() const { return videoGrey_; }

    void Start() override { InitAd(); }
    void OnEnable() override { ResumeAd(); }
    void OnDisable() override { DetachAdRewardHandler(); }

protected:
    // A panel shown again after being hidden picks its video up again.
    void ResumeAd();
    void OnAdLoaded() override;

private:
    bool initialised_ = false;
    bool videoGrey_ = true;
};

} // namespace tolvane
