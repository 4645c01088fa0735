/*
 * Runs a panel's rewarded-video button: one repeating timer greys or restores it, another polls
 * for the reward once a video is started. OnReward just raises a flag; TryToGrantReward picks it
 * up on a later tick and calls HandleAdReward.
 */
#include "game/economy/AdPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "game/core/UIUtils.h"

namespace tolvane {

namespace {
void Tint(engine::Widget* w, const engine::Color& c) {
    // A null widget fails both casts and is skipped.
    if (auto* button = dynamic_cast<engine::Button*>(w))
        button->normalTint = c;
    else if (auto* panel = dynamic_cast<engine::Panel*>(w))
        panel->tint = c;
}
} // namespace

void AdPanel::OnReward(const AdValue&) { rewardIsAvailable = true; }

void AdPanel::InitAd() {
    initialised_ = true;
    if (!IsInvoking(BUTTON_REFRESH))
        InvokeRepeating(
            BUTTON_REFRESH, [this] { UpdateVideoAdButton(); }, 0.1f, REFRESH_PERIOD);
    InitializeAdsSdk();
    LoadAd();
    UpdateVideoAdButton();
}

void AdPanel::ResumeAd() {
    // Does nothing until InitAd has run once; after that it repeats the whole setup.
    if (initialised_) InitAd();
}

void AdPanel::WatchAd() {
    if (!IsVideoAdAvailable()) return;
    if (!IsInvoking(REWARD_CHECK))
        InvokeRepeating(
            REWARD_CHECK, [this] { TryToGrantReward(); }, REFRESH_PERIOD, REFRESH_PERIOD);
    watchAd();
}

void AdPanel::TryToGrantReward() {
    if (!rewardIsAvailable) return;
    // Lowered before paying, so later ticks can't pay the same reward again.
    rewardIsAvailable = false;
    CancelInvoke(REWARD_CHECK);
    // The refresh stays off from here until OnAdLoaded or InitAd starts it again.
    CancelInvoke(BUTTON_REFRESH);
    UpdateVideoAdButton();
    HandleAdReward();
}

void AdPanel::OnAdLoaded() {
    // The next video after a reward brings the button back.
    if (initialised_ && isActiveAndEnabled() && !IsInvoking(BUTTON_REFRESH))
        InvokeRepeating(
            BUTTON_REFRESH, [this] { UpdateVideoAdButton(); }, 0.1f, REFRESH_PERIOD);
}

void AdPanel::UpdateVideoAdButton() {
    videoGrey_ = !IsVideoAdAvailable();
    const engine::Color& c = videoGrey_ ? UIUtils::asDisabledColor : UIUtils::regularColor;
    Tint(videoButton, c);
    Tint(videoIcon, c);
}

void AdPanel::DetachAdRewardHandler() {
    UnregisterEventHandlers();
    CancelInvoke(BUTTON_REFRESH);
    CancelInvoke(REWARD_CHECK);
}

} // namespace tolvane
