/*
 * Keeps the clock of one card and derives from it the reward, the close rule and the countdown.
 */
#include "game/economy/ads/HouseAdSession.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

void HouseAdSession::Advance(double realSeconds) {
    if (!(realSeconds > 0.0)) return; // also drops NaN
    elapsed_ += realSeconds;
    // The tolerance lets small frame steps that add up to 4.9999999999 count as 5.
    if (kind_ == Kind::REWARDED && !rewardEarned_ && elapsed_ + 1e-9 >= REWARD_SECONDS) {
        rewardEarned_ = true;
        if (onRewardEarned_) onRewardEarned_();
    }
}

bool HouseAdSession::CanClose() const { return kind_ == Kind::REWARDED || elapsed_ + 1e-9 >= CLOSE_DELAY_SECONDS; }

int HouseAdSession::SecondsLeft() const {
    const double total = kind_ == Kind::REWARDED ? REWARD_SECONDS : CLOSE_DELAY_SECONDS;
    // Rounds up: an interstitial at 0.5 s has 2.5 s left and shows 3.
    return static_cast<int>(std::ceil(std::max(0.0, total - elapsed_)));
}

double HouseAdSession::Progress() const {
    const double total = kind_ == Kind::REWARDED ? REWARD_SECONDS : CLOSE_DELAY_SECONDS;
    return std::clamp(elapsed_ / total, 0.0, 1.0);
}

} // namespace tolvane
