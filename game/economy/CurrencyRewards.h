#pragma once
#include <cstdint>

namespace tolvane {

// Fixed payouts for watching a rewarded video.
struct CurrencyRewards {
    static constexpr int32_t COINS_WATCH_AD_REWARD = 500;
    static constexpr int32_t RUNNER_COINS_WATCH_AD_REWARD = 350;
    static constexpr int32_t DIAMONDS_WATCH_AD_REWARD = 3;
};

} // namespace tolvane
