/*
 * Works out what a finished battle pays and, in Apply, grants it and records the counters, health
 * and ladder progress before the leaderboard score is sent.
 */
#include "game/minigames/arena/BattleOutcome.h"

#include "game/core/TLMemory.h"
#include "game/economy/Granter.h"
#include "game/minigames/arena/ArenaMemory.h"
#include "game/minigames/explorer/ExplorerMemory.h"
#include "game/services/LeaderboardIds.h"
#include "game/services/PlayGamesScript.h"

#include <string>

namespace tolvane {

TlReward BattleOutcome::Earned(BattleResult result, const TlReward& reward) {
    if (result == BattleResult::WON) return reward;
    // Starts from a copy, so the other parts of the reward stay whole; 10 experience becomes 3 and
    // 50 coins become 12.
    TlReward lost = reward;
    lost.dragonExp = reward.dragonExp / 3;
    lost.coins = static_cast<int32_t>(static_cast<float>(reward.coins) * 0.25f);
    return lost;
}

TlReward BattleOutcome::VideoBonus(const TlReward& reward) {
    return TlReward(VIDEO_FACTOR * reward.dragonExp, VIDEO_FACTOR * reward.coins, 0, 0);
}

void BattleOutcome::Apply(const Battle& b) {
    ArenaMemory::UpdateCollectedJewels(b.collectedJewels);
    ArenaMemory::UpdateCollectedJewelTypes(b.collectedJewelTypes);
    if (b.result == BattleResult::WON)
        ArenaMemory::UpdateBattleWon();
    else
        ArenaMemory::UpdateBattleLost();
    Granter::grantReward(Earned(b.result, b.reward));
    ExplorerMemory::SetHealth(b.dragonHealth);
    // Won or lost, the next monster opens.
    ArenaMemory::DefeatEnemy(b.enemyNr + 1);
    // The flush follows the writes above, and the score is read after DefeatEnemy so that it is
    // the updated progress.
    TLMemory::flush();
    PlayGamesScript::AddScoreToLeaderboard(std::string(LeaderboardIds::ARENA_PROGRESS),
                                           ArenaMemory::GetLastDefeatedEnemyNr());
}

} // namespace tolvane
