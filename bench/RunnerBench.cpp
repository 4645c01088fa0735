// The runner: CPU time and heap allocations of one frame of a run, and a ten-minute run that must
// make no object (no tile, no obstacle, no item) once it has started.
#include "engine/core/Clocks.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/GameSetup.h"
#include "game/minigames/runner/RunnerMemory.h"
#include "game/minigames/runner/RunnerPlayer.h"
#include "game/minigames/runner/RunnerTimeManager.h"
#include "game/pet/DragonMemory.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

// A run started at once (as after "again"), its runner given lives enough never to end it,
// its first second played.
struct Run {
    Run() : wall(1'766'480'000'000) {
        engine::SetPrefs(&store);
        engine::SetWallClock(&wall);
        DragonMemory::setDragonStadium(DragonStadium::TEEN);
        RunnerMemory::SetStartType(RunnerStartType::RESET);
        GameSetup::Register();
        world.LoadSceneNow("DragonRunnerGame");
        Frames(2);
        player = world.FindObjectOfType<RunnerPlayer>();
        course = world.FindObjectOfType<RunnerTimeManager>();
        if (player) player->lives.Reset(1'000'000);
        Frames(60);
    }
    ~Run() {
        engine::SetWallClock(nullptr);
        engine::SetPrefs(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // A swipe now and then: lanes, flights and slides.
            if (player && ++frame % 45 == 0) player->Swipe(static_cast<Movement>((frame / 45) % 4));
            wall.Advance(16);
            world.Frame(1.0 / 60.0);
        }
    }
    engine::MemoryStore store;
    engine::ManualWallClock wall;
    engine::World world;
    RunnerPlayer* player = nullptr;
    RunnerTimeManager* course = nullptr;
    long frame = 0;
};

} // namespace

static void BM_RunnerFrame(benchmark::State& state) {
    Run run;
    // Half a minute of running first: the interface's shape cache fills its places with room for the
    // timer rings and the coin counter, as any longer run does.
    run.Frames(30 * 60);
    const std::uint64_t before = bench::Allocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        run.Frames(1);
        ++frames;
    }
    state.counters["allocations_per_frame"] = double(bench::Allocations() - before) / double(frames);
    state.counters["objects"] = double(run.world.ObjectCount());
    state.counters["dead"] = run.player && run.player->isDead ? 1.0 : 0.0;
}
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Ten minutes of running at 60 frames a second, the runner at the top speed for most of it.
static void BM_RunnerTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        Run run;
        const std::size_t tiles = run.course ? run.course->TilesCreated() : 0;
        const std::size_t objects = run.world.ObjectCount();
        const std::uint64_t before = bench::Allocations();
        run.Frames(10 * 60 * 60);
        state.counters["tiles_made_after_start"] = double((run.course ? run.course->TilesCreated() : 0) - tiles);
        state.counters["objects_after_start"] = double(run.world.ObjectCount()) - double(objects);
        state.counters["allocations_per_frame"] = double(bench::Allocations() - before) / (10.0 * 60 * 60);
        state.counters["distance"] = run.player ? double(run.player->transform().position().z) : 0.0;
    }
}
BENCHMARK(BM_RunnerTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
