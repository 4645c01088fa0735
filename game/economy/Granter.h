#pragma once
#include "game/economy/ExperienceSink.h"
#include "game/economy/Resource.h"
#include "game/economy/TlReward.h"

#include <cstdint>

namespace tolvane {

// The one way rewards enter the game: resources go to the wallet with an on-screen
// pop-up, dragon experience to the battle record, trainer experience to the trainer
// (both through the experience sink; without one, experience goes nowhere).
class Granter {
public:
    static void SetExperienceSink(ExperienceSink* sink);
    static void grantResource(Resource resource, int32_t quantity);
    static void grantCoins(int32_t coins);
    static void grantPremium(int32_t premiums);
    static void grantDragonExp(int32_t exp);
    static void grantTrainerExp(int32_t exp);
    // Grants each positive part, in the order coins, diamonds, dragon, trainer.
    static void grantReward(const TlReward& reward);
};

} // namespace tolvane
