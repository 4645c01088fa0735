// Steady frames of the scenes a player sits in besides the walking home: the main menu, the egg and the
// home with the feeder open, each with its heap allocations per frame (0 is the aim: a frame that
// allocates sooner or later stalls on the allocator).
#include "engine/core/Clocks.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "game/GameSetup.h"
#include "game/pet/DragonMemory.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

using namespace tolvane;

namespace {

// A fresh store and clock, the game registered and one scene loaded and settled.
struct SceneRun {
    explicit SceneRun(const char* scene, bool hatched) : wall(1'766'480'000'000) {
        engine::SetPrefs(&store);
        engine::SetWallClock(&wall);
        if (hatched) DragonMemory::setDragonStadium(DragonStadium::BABY);
        GameSetup::Register();
        world.LoadSceneNow(scene);
        Frames(60);
    }
    ~SceneRun() {
        engine::SetWallClock(nullptr);
        engine::SetPrefs(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            wall.Advance(16);
            world.Frame(1.0 / 60.0);
        }
    }
    // Taps a widget the way a finger does; false when there is no such widget showing.
    bool Tap(const char* name) {
        engine::UiRoot& ui = engine::UiRoot::Of(world);
        ui.Canvas().Layout();
        engine::Widget* w = ui.Canvas().FindByName(name);
        if (!w || !w->ActiveInHierarchy()) return false;
        for (engine::PointerEvent::Type type : {engine::PointerEvent::Type::DOWN, engine::PointerEvent::Type::UP}) {
            engine::PointerEvent e;
            e.type = type;
            e.position = w->WorldRect().Center();
            ui.Push(e);
            Frames(2);
        }
        return true;
    }

    engine::MemoryStore store;
    engine::ManualWallClock wall;
    engine::World world;
};

void MeasureFrames(benchmark::State& state, SceneRun& run) {
    const std::uint64_t before = bench::Allocations();
    for (auto _ : state) run.Frames(1);
    state.counters["allocs_per_frame"] =
        double(bench::Allocations() - before) / double(std::max<int64_t>(1, state.iterations()));
}

} // namespace

static void BM_MainMenuFrame(benchmark::State& state) {
    SceneRun run("MainMenu", false);
    MeasureFrames(state, run);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

static void BM_EggFrame(benchmark::State& state) {
    SceneRun run("GameEgg", false);
    MeasureFrames(state, run);
}
BENCHMARK(BM_EggFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The home with the feeder open and its camera arrived: the cauldron, the food list and the dragon idling.
static void BM_HomeFeederFrame(benchmark::State& state) {
    SceneRun run("GameRegular", true);
    const bool opened = run.Tap("feed-button");
    // Twenty seconds with the feeder open: the first visit's banner comes and goes and the interface's
    // shape cache settles.
    run.Frames(20 * 60);
    MeasureFrames(state, run);
    state.counters["feeder_open"] = opened && run.world.Find("FeederUI") ? 1.0 : 0.0;
}
BENCHMARK(BM_HomeFeederFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
