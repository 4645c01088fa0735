// The cost of the counter path every game action takes (counter write, the
// achievement check over the fifty-row table) and of a grant to the wallet.
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/economy/Granter.h"
#include "game/progression/StatsMemory.h"
#include "game/services/PlayGamesScript.h"

#include <benchmark/benchmark.h>

namespace {

void BM_IncrementStatWithAchievementCheck(benchmark::State& state) {
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    tolvane::PlayGamesScript::SetClient(nullptr);
    for (auto _ : state) tolvane::StatsMemory::IncrementStat(tolvane::Stat::FETCHER_FETCHED_BALLS, 1);
    engine::SetPrefs(nullptr);
}
BENCHMARK(BM_IncrementStatWithAchievementCheck);

void BM_GrantCoinsWithoutScene(benchmark::State& state) {
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    for (auto _ : state) tolvane::Granter::grantCoins(1);
    engine::SetPrefs(nullptr);
}
BENCHMARK(BM_GrantCoinsWithoutScene);

} // namespace
