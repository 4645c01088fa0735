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
#include "game/core/Tags.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonMover.h"
#include "game/scenes/home/HomeScene.h"

#include <benchmark/benchmark.h>

using namespace tolvane;

static void BM_HomeFrameDragonWalking(benchmark::State& state) {
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    engine::ManualWallClock wall(1'766'480'000'000);
    engine::SetWallClock(&wall);
    DragonMemory::setDragonStadium(DragonStadium::BABY);
    HomeScene::Register();
    {
        engine::World world;
        world.LoadSceneNow("GameRegular");
        for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60.0);
        engine::GameObject* dragon = world.FindWithTag(Tags::DRAGON);
        auto* mover = dragon ? dragon->GetComponent<DragonMover>() : nullptr;
        const glm::vec3 ends[2] = {{470.0f, 0.0f, 535.0f}, {545.0f, 0.0f, 520.0f}};
        int leg = 0;
        for (auto _ : state) {
            if (mover && !mover->goToDestination) {
                leg = 1 - leg;
                mover->SetDestination(ends[leg], ends[leg]);
            }
            wall.Advance(16);
            world.Frame(1.0 / 60.0);
        }
        std::size_t total = 0;
        for (engine::MeshRenderer* r : engine::MeshRenderer::Active(world))
            if (r->model()) total += r->model()->TriangleCount();
        engine::RenderFrame frame;
        engine::SceneRenderer::Collect(world, 540.0f / 1170.0f, frame);
        state.counters["scene_triangles"] = double(total);
        state.counters["drawn_triangles"] = double(frame.TriangleCount());
        state.counters["draw_items"] = double(frame.items.size());
    }
    engine::SetWallClock(nullptr);
    engine::SetPrefs(nullptr);
}
BENCHMARK(BM_HomeFrameDragonWalking)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
