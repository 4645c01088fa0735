// The arena's costs: one move resolved with its cascades and the hint search (the rules alone),
// and one frame of a battle scene while the monster's clock runs, with the heap allocations of each.
#include "engine/core/Clocks.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/GameSetup.h"
#include "game/minigames/arena/BattleSequencer.h"
#include "game/minigames/arena/GameSystem.h"
#include "game/pet/DragonMemory.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace tolvane;

static void BM_ArenaMoveWithCascadesAndHint(benchmark::State& state) {
    Enemy monster;
    monster.atk = 10;
    monster.def = 5;
    monster.health = 1'000'000;
    monster.atkDelayInMilis = 10'000;
    BattleSequencer battle(11);
    const int64_t now = 1'766'480'000'000;
    battle.Start(BattleSequencer::Dragon{}, monster, now);
    int64_t moves = 0, gems = 0;
    const std::uint64_t before = bench::Allocations();
    for (auto _ : state) {
        const MatchList hints = battle.Board().FindHint();
        if (hints.size() < 2) {
            battle.Start(BattleSequencer::Dragon{}, monster, now);
            continue;
        }
        const int32_t collected = battle.CollectedJewels();
        battle.Tap(hints[0].point);
        battle.Tap(hints[1].point);
        // The wall clock stands still, so the monster never strikes: only the move is measured.
        while (battle.IsDoing()) battle.Update(0.25, now);
        battle.Update(2.5, now);
        ++moves;
        gems += battle.CollectedJewels() - collected;
    }
    state.counters["allocs_per_move"] = double(bench::Allocations() - before) / double(std::max<int64_t>(1, moves));
    state.counters["gems_per_move"] = double(gems) / double(std::max<int64_t>(1, moves));
}
BENCHMARK(BM_ArenaMoveWithCascadesAndHint);

static void BM_ArenaBattleFrame(benchmark::State& state) {
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    engine::ManualWallClock wall(1'766'480'000'000);
    engine::SetWallClock(&wall);
    DragonMemory::setDragonStadium(DragonStadium::BABY);
    GameSetup::Register();
    {
        engine::World world;
        world.LoadSceneNow("Arena");
        for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60.0);
        auto* system = world.FindObjectOfType<GameSystem>();
        // A touch starts the monster's clock. The first 11 s show every second of the countdown once and
        // the monster's first blow; the measured frames then run the sparkles and the countdown up to
        // just before its next blow.
        if (system) system->OnClickAction({0, 0});
        for (int i = 0; i < 11 * 60; ++i) {
            wall.Advance(16);
            world.Frame(1.0 / 60.0);
        }
        const std::uint64_t before = bench::Allocations();
        for (auto _ : state) {
            wall.Advance(16);
            world.Frame(1.0 / 60.0);
        }
        state.counters["allocs_per_frame"] =
            double(bench::Allocations() - before) / double(std::max<int64_t>(1, state.iterations()));
    }
    engine::SetWallClock(nullptr);
    engine::SetPrefs(nullptr);
}
BENCHMARK(BM_ArenaBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(480);
