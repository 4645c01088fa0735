#pragma once
#include "game/economy/TlReward.h"
#include "game/minigames/arena/BattleResult.h"
#include "game/minigames/arena/ElementTally.h"

#include <cstdint>

namespace tolvane {

// What the end of a battle changes, worked out and applied in one place: the reward (all of it
// for a win, a share for a loss), the counters, the dragon's joy, the ladder's progress and the
// exploration's health. The result panel applies it once per battle.
class BattleOutcome {
public:
    static constexpr int32_t VIDEO_FACTOR = 3;

    // What a battle is worth: the reward as it stands for a win; for a loss a third of the
    // experience and a quarter of the coins, truncated.
    static TlReward Earned(BattleResult result, const TlReward& reward);
    // A watched video: three times the monster's full coins and experience, on top.
    static TlReward VideoBonus(const TlReward& reward);

    struct Battle {
        BattleResult result = BattleResult::WON;
        TlReward reward;
        int32_t enemyNr = 0;
        float dragonHealth = 0.0f;
        int32_t collectedJewels = 0;
        ElementTally collectedJewelTypes;
    };
    // Counts the gems, the won or lost battle and its joy, grants Earned(), keeps the dragon's
    // health for the exploration, opens the next monster, saves the store and sends the progress
    // to the arena leaderboard.
    static void Apply(const Battle& battle);
};

} // namespace tolvane
