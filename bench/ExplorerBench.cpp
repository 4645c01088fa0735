// The exploration: one frame with the dragon walking through the world (the minute running, the
// monsters and chests about), and building the scene (world, solids and population).
#include "engine/core/Clocks.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/GameSetup.h"
#include "game/minigames/explorer/ExplorerGameController.h"
#include "game/minigames/explorer/ThirdPersonInput.h"
#include "game/pet/DragonMemory.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace tolvane;

namespace {

// Members are built before the constructor's body, so the store and clock exist when they are made
// global. The world is declared last and so is destroyed first, while both are still there.
struct Exploration {
    Exploration() : wall(1'766'480'000'000) {
        engine::SetPrefs(&store);
        engine::SetWallClock(&wall);
        DragonMemory::setDragonStadium(DragonStadium::TEEN);
        GameSetup::Register();
    }
    ~Exploration() {
        engine::SetWallClock(nullptr);
        engine::SetPrefs(nullptr);
    }
    engine::MemoryStore store;
    engine::ManualWallClock wall;
    engine::World world;
};

} // namespace

static void BM_ExplorerFrameWalking(benchmark::State& state) {
    Exploration e;
    e.world.LoadSceneNow("Explorer");
    // Half a second of game time passes untimed, so the scene's start-up is not counted as
    // walking.
    for (int i = 0; i < 30; ++i) e.world.Frame(1.0 / 60.0);
    if (ExplorerGameController* game = ExplorerGameController::Find(e.world)) game->StartExplorer();
    ThirdPersonInput* input = e.world.FindObjectOfType<ThirdPersonInput>();
    // Round and round the meadow, never running out of time.
    int frame = 0;
    for (auto _ : state) {
        // The sideways input swings between -1 and 1 about every 628 frames while forward stays
        // full, which bends the walk into curves.
        if (input) input->Move(std::sin(float(frame) * 0.01f), 1.0f, false, false, 1.0f / 60.0f);
        // The clock restarts every 1800 frames. At 16 ms each that is 28.8 s, well inside the
        // minute, so the round never ends during the measurement.
        if (++frame % 1800 == 0)
            if (ExplorerGameController* game = ExplorerGameController::Find(e.world)) game->clock.Start(e.wall.NowMs());
        e.wall.Advance(16);
        e.world.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_ExplorerFrameWalking)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

static void BM_ExplorerSceneLoad(benchmark::State& state) {
    Exploration e;
    for (auto _ : state) {
        e.world.LoadSceneNow("Explorer");
        // The first frame is timed with the load, so work that the scene puts off until then is
        // counted too.
        e.world.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_ExplorerSceneLoad)->Unit(benchmark::kMillisecond)->MinTime(1.0);
