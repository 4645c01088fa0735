#pragma once
#include <cstdint>

namespace tolvane {

// A reward of coins, diamonds ("premium"), dragon experience and trainer experience.
// Mind the constructor: it takes dragon experience first, unlike the field order.
struct TlReward {
    int32_t coins = 0;
    int32_t premium = 0;
    int32_t dragonExp = 0;
    int32_t trainerExp = 0;

    constexpr TlReward() = default;
    constexpr TlReward(int32_t dragonExp_, int32_t coins_, int32_t premium_, int32_t trainerExp_)
        : coins(coins_), premium(premium_), dragonExp(dragonExp_), trainerExp(trainerExp_) {}

    friend bool operator==(const TlReward&, const TlReward&) = default;
};

} // namespace tolvane
