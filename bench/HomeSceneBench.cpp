// One frame of the home scene while the dragon walks back and forth across its clearing, and what the
// orbit camera sends to the GPU.
#include "engine/core/Clocks.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SceneRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/building/BuildableItemsConfig.h"
#include "game/building/ItemsToBuildManager.h"
#include "game/core/TLMemory.h"
#include "game/core/Tags.h"
#include "game/pet/CameraManager.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonMover.h"
#include "game/scenes/home/HomeLayout.h"
#include "game/GameSetup.h"
#include "game/scenes/home/HomeScene.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace tolvane;

// Every building slot of the shipped layout holds its first kind at its highest level, with units ready.
static void BuildEverySlot() {
    const HomeLayout& layout = HomeLayout::Default();
    for (size_t i = 0; i < layout.buildingSlots.size(); ++i) {
        const HomeLayout::BuildingSlot& s = layout.buildingSlots[i];
        const auto id = ParseBuildableItemId(s.id);
        if (!id || s.kinds.empty()) continue;
        const BuildableItems kind = ParseBuildableItem(s.kinds[i % s.kinds.size()]);
        ItemsToBuildManager::SetBuildableItem(*id, kind);
        ItemsToBuildManager::Build(*id);
        ItemsToBuildManager::SetItemLevel(*id, std::max(1, BuildableItemsConfig::GetConfig(kind).maxLevel));
        TLMemory::setInt(ItemsToBuildManager::Key(ItemsToBuildManager::ITEM_PRODUCED_COLLECTABLES, *id), 1);
    }
}

static void HomeFrame(benchmark::State& state, bool allSlotsBuilt) {
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    engine::ManualWallClock wall(1'766'480'000'000);
    engine::SetWallClock(&wall);
    DragonMemory::setDragonStadium(DragonStadium::BABY);
    if (allSlotsBuilt) BuildEverySlot();
    GameSetup::Register();
    {
        engine::World world;
        world.LoadSceneNow("GameRegular");
        for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60.0);
        engine::GameObject* dragon = world.FindWithTag(Tags::DRAGON);
        auto* mover = dragon ? dragon->GetComponent<DragonMover>() : nullptr;
        const glm::vec3 ends[2] = {{470.0f, 0.0f, 535.0f}, {545.0f, 0.0f, 520.0f}};
        int leg = 0;
        auto walk = [&] {
            if (mover && !mover->goToDestination) {
                leg = 1 - leg;
                mover->SetDestination(ends[leg], ends[leg]);
            }
            wall.Advance(16);
            world.Frame(1.0 / 60.0);
        };
        // Twenty seconds of walking first: the first visit's achievement banner comes and goes, and the
        // interface's shape cache settles, as in any longer stay.
        for (int i = 0; i < 20 * 60; ++i) walk();
        const std::uint64_t allocationsBefore = bench::Allocations();
        for (auto _ : state) walk();
        state.counters["allocs_per_frame"] =
            double(bench::Allocations() - allocationsBefore) / double(std::max<int64_t>(1, state.iterations()));
        std::size_t total = 0;
        for (engine::MeshRenderer* r : engine::MeshRenderer::Active(world))
            if (r->model()) total += r->model()->TriangleCount();
        state.counters["scene_triangles"] = double(total);
        // What the orbit camera and the map send to the GPU.
        engine::RenderFrame frame;
        engine::SceneRenderer::Collect(world, 540.0f / 1170.0f, frame);
        state.counters["drawn_triangles"] = double(frame.TriangleCount());
        state.counters["draw_calls"] = double(frame.MeshDrawCalls());
        if (CameraManager* cameras = CameraManager::Find(world)) {
            cameras->PrepareForObserverMode();
            for (int i = 0; i < 3; ++i) world.Frame(1.0 / 60.0);
            engine::SceneRenderer::Collect(world, 540.0f / 1170.0f, frame);
            state.counters["map_triangles"] = double(frame.TriangleCount());
            state.counters["map_draw_calls"] = double(frame.MeshDrawCalls());
        }
    }
    engine::SetWallClock(nullptr);
    engine::SetPrefs(nullptr);
}
static void BM_HomeFrameDragonWalking(benchmark::State& state) { HomeFrame(state, false); }
BENCHMARK(BM_HomeFrameDragonWalking)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// The same with all twenty slots built: structures, their zones and once-a-second production clocks.
static void BM_HomeFrameAllSlotsBuilt(benchmark::State& state) { HomeFrame(state, true); }
BENCHMARK(BM_HomeFrameAllSlotsBuilt)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Loading the home scene and playing its first frame: what the player waits for after Play.
static void BM_HomeSceneLoadAndFirstFrame(benchmark::State& state) {
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    engine::ManualWallClock wall(1'766'480'000'000);
    engine::SetWallClock(&wall);
    DragonMemory::setDragonStadium(DragonStadium::BABY);
    GameSetup::Register();
    for (auto _ : state) {
        engine::World world;
        world.LoadSceneNow("GameRegular");
        world.Frame(1.0 / 60.0);
    }
    engine::SetWallClock(nullptr);
    engine::SetPrefs(nullptr);
}
BENCHMARK(BM_HomeSceneLoadAndFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
