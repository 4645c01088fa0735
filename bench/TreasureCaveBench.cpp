// The treasure cave: one frame with the richest heap while pebbles fly, and how long a change of
// wealth takes to show (the heap is made again on every change).
#include "engine/core/Clocks.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/GameSetup.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/cave/TouchShoots.h"
#include "game/pet/DragonMemory.h"

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

// A cave with an adult dragon on the heap of the given wealth, its first second played.
struct Cave {
    explicit Cave(int32_t coins) : wall(1'766'480'000'000) {
        engine::SetPrefs(&store);
        engine::SetWallClock(&wall);
        DragonMemory::setDragonStadium(DragonStadium::ADULT);
        ResourcesMemory::SetResource(Resource::COINS, coins);
        GameSetup::Register();
        world.LoadSceneNow("TreasureCave");
        for (int i = 0; i < 60; ++i) world.Frame(1.0 / 60.0);
    }
    ~Cave() {
        engine::SetWallClock(nullptr);
        engine::SetPrefs(nullptr);
    }
    engine::MemoryStore store;
    engine::ManualWallClock wall;
    engine::World world;
};

} // namespace

static void BM_TreasureCaveFrameThrowing(benchmark::State& state) {
    Cave cave(60000);
    TouchShoots* thrower = cave.world.FindObjectOfType<TouchShoots>();
    int frame = 0;
    for (auto _ : state) {
        // A pebble every quarter of a second, some flying while others bounce.
        if (thrower && frame++ % 15 == 0) thrower->Shoot({540.0f, 900.0f + float(frame % 300)});
        cave.wall.Advance(16);
        cave.world.Frame(1.0 / 60.0);
    }
    std::size_t triangles = 0;
    for (engine::MeshRenderer* r : engine::MeshRenderer::Active(cave.world))
        if (r->model()) triangles += r->model()->TriangleCount();
    state.counters["scene_triangles"] = double(triangles);
}
BENCHMARK(BM_TreasureCaveFrameThrowing)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The wallet changes every frame, between two heaps whose models are already made.
static void BM_TreasureCaveWealthChange(benchmark::State& state) {
    Cave cave(3000);
    int32_t coins = 3000;
    for (auto _ : state) {
        coins = coins == 3000 ? 60000 : 3000;
        ResourcesMemory::SetResource(Resource::COINS, coins);
        cave.world.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_TreasureCaveWealthChange)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
