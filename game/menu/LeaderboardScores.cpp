/*
 * Gathers the player's scores from the game's stores and passes them on one by one. Collect only
 * reads, so the list can be inspected without sending anything.
 */
#include "game/menu/LeaderboardScores.h"

#include "game/economy/ResourcesMemory.h"
#include "game/minigames/arena/ArenaMemory.h"
#include "game/pet/DragonMemory.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/StatsMemory.h"
#include "game/services/LeaderboardIds.h"
#include "game/services/PlayGamesScript.h"

#include <string>

namespace tolvane {

std::vector<LeaderboardScores::Entry> LeaderboardScores::Collect(int64_t now) {
    using L = LeaderboardIds;
    std::vector<Entry> scores;
    if (DragonMemory::HasDragon()) scores.push_back({L::DRAGON_AGE, DragonMemory::GetAgeMs(now)});
    scores.push_back({L::TRAINER_LEVEL, PetTrainer::GetTrainerLevel()});
    scores.push_back({L::ARENA_PROGRESS, ArenaMemory::GetLastDefeatedEnemyNr()});
    scores.push_back({L::RUNNER_DISTANCE, StatsMemory::GetStat(Stat::RUNNER_DISTANCE)});
    scores.push_back({L::RUNNER_RUNS, StatsMemory::GetStat(Stat::RUNNER_OVERALL_RUNS)});
    scores.push_back({L::DROPPINGS_CLEANED, StatsMemory::GetStat(Stat::POOPS_CLEANER)});
    // A diamond counts as 50 coins: 200 coins and 3 diamonds give 350. Both amounts are widened to
    // 64 bits first, so the product and sum cannot overflow a 32-bit int.
    scores.push_back({L::WEALTH, int64_t(ResourcesMemory::GetResource(Resource::COINS)) +
                                     50 * int64_t(ResourcesMemory::GetResource(Resource::DIAMONDS))});
    // Widened before multiplying for the same reason; a stat of 2 is sent as 120000.
    scores.push_back({L::EXPLORATION_TIME, int64_t(StatsMemory::GetStat(Stat::EXPLORATOR_DURATION)) * 60000});
    return scores;
}

void LeaderboardScores::SubmitAll(int64_t now) {
    for (const Entry& e : Collect(now)) PlayGamesScript::AddScoreToLeaderboard(std::string(e.leaderboardId), e.score);
}

} // namespace tolvane
