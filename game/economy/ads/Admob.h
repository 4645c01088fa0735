#pragma once
#include <string_view>

namespace tolvane {

// The advertising identifiers of the store listing. The game's own house advertisements
// answer to these unit ids.
class Admob {
public:
    static constexpr std::string_view APP_ID = "tolvane-house-app";
    static constexpr std::string_view AD_REWARD_COINS = "tolvane-house-rewarded";
    static constexpr std::string_view AD_INTERSTITIAL_MAIN = "tolvane-house-interstitial";
};

} // namespace tolvane
