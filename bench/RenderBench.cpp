// What drawing a frame costs the CPU: gathering a scene (300 objects of about 5,000 triangles, or the real home)
// into a frame and issuing its GL calls, without waiting for the GPU (each iteration's finish is outside the timing).
#include "engine/core/Clocks.h"
#include "engine/core/World.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/Window.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/GameSetup.h"
#include "game/core/Tags.h"
#include "game/pet/CameraManager.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonMover.h"

#include <benchmark/benchmark.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// 300 objects on a 20 x 15 grid: 8 shapes of 8 to 30 triangles (5,025 in all) in 6 colours.
void BuildScene(engine::World& world) {
    std::vector<std::shared_ptr<const engine::Model>> shapes = {
        engine::Model::FromMesh(engine::Geometry::Box({0.7f, 0.7f, 0.7f})), // 12 triangles
        engine::Model::FromMesh(engine::Geometry::Sphere(0.4f, 4, 3)), // 24
        engine::Model::FromMesh(engine::Geometry::Plane(0.8f, 0.8f, 3, 3)), // 18
        engine::Model::FromMesh(engine::Geometry::Plane(0.6f, 0.6f, 2, 2)), // 8
        engine::Model::FromMesh(engine::Geometry::Torus(0.3f, 0.1f, 5, 2)), // 30
        engine::Model::FromMesh(engine::Geometry::Box({0.4f, 0.9f, 0.4f})), // 12
        engine::Model::FromMesh(engine::Geometry::Plane(0.9f, 0.5f, 3, 3)), // 18
        engine::Model::FromMesh(engine::Geometry::Box({0.9f, 0.3f, 0.5f})), // 12: 5,025 in all
    };
    const engine::Color colours[6] = {engine::Color::FromRgb(0xFF7F7A), engine::Color::FromRgb(0x5FB8FF),
                                      engine::Color::FromRgb(0x6FDDB0), engine::Color::FromRgb(0xFFD65C),
                                      engine::Color::FromRgb(0xB79BFF), engine::Color::FromRgb(0xFFAE7A)};
    for (int i = 0; i < 300; ++i) {
        engine::GameObject& o = world.CreateObject("Thing");
        o.transform().SetLocalPosition({static_cast<float>(i % 20) - 9.5f, 0.0f, static_cast<float>(i / 20) * 1.2f});
        o.AddComponent<engine::MeshRenderer>(shapes[static_cast<std::size_t>(i) % shapes.size()],
                                             std::vector<engine::Material>{engine::Material::Opaque(colours[i % 6])});
    }
    engine::GameObject& cam = world.CreateObject("Camera");
    cam.transform().SetLocalPosition({0, 40, -20});
    cam.transform().LookAt({0, 0, 9});
    cam.AddComponent<engine::CameraComponent>();
}

void GL_APIENTRY NoDrawElementsInstanced(GLenum, GLsizei, GLenum, const void*, GLsizei) {}
void GL_APIENTRY NoDrawElements(GLenum, GLsizei, GLenum, const void*) {}
void GL_APIENTRY NoDrawArrays(GLenum, GLint, GLsizei) {}

// While it lives (and is on), draw calls do nothing. With Mesa's software renderer a draw call runs the vertex
// stage on the calling thread, work a GPU does on its own; leaving it out shows the engine's and the driver's
// state-setting cost, which is what a phone's CPU pays.
class DrawsSkipped {
public:
    explicit DrawsSkipped(bool on) : on_(on) {
        if (!on_) return;
        engine::gl::glDrawElementsInstanced = NoDrawElementsInstanced;
        engine::gl::glDrawElements = NoDrawElements;
        engine::gl::glDrawArrays = NoDrawArrays;
    }
    ~DrawsSkipped() {
        if (!on_) return;
        engine::gl::glDrawElementsInstanced = instanced_;
        engine::gl::glDrawElements = elements_;
        engine::gl::glDrawArrays = arrays_;
    }
    DrawsSkipped(const DrawsSkipped&) = delete;
    DrawsSkipped& operator=(const DrawsSkipped&) = delete;

private:
    bool on_;
    decltype(engine::gl::glDrawElementsInstanced) instanced_ = engine::gl::glDrawElementsInstanced;
    decltype(engine::gl::glDrawElements) elements_ = engine::gl::glDrawElements;
    decltype(engine::gl::glDrawArrays) arrays_ = engine::gl::glDrawArrays;
};

// A hidden phone-sized window (off-screen when there is no display), or none.
std::unique_ptr<engine::Window> OffscreenWindow() {
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    engine::WindowOptions o;
    o.hidden = true;
    o.vsync = false;
    o.width = 540;
    o.height = 1170;
    return engine::Window::Open(o);
}

// `submitOnly`: the draw calls do nothing (see DrawsSkipped).
void RenderFrames(benchmark::State& state, bool submitOnly) {
    auto window = OffscreenWindow();
    if (!window) {
        state.SkipWithError("no off-screen GL");
        return;
    }
    engine::World world;
    BuildScene(world);
    world.Frame(1.0 / 60.0);
    engine::RenderFrame frame;
    const DrawsSkipped skipped(submitOnly);
    std::size_t triangles = 0;
    int drawCalls = 0;
    double collect = 0.0;
    for (auto _ : state) {
        const double t0 = ThreadCpuSeconds();
        engine::SceneRenderer::Collect(world, 540.0f / 1170.0f, frame);
        const double tc = ThreadCpuSeconds();
        window->Draw(frame);
        const double t1 = ThreadCpuSeconds();
        collect += tc - t0;
        state.SetIterationTime(t1 - t0);
        triangles = window->Renderer().LastStats().triangles;
        drawCalls = window->Renderer().LastStats().drawCalls;
        engine::gl::glFinish(); // the GPU's (here: llvmpipe's) work stays out of the figure
    }
    state.counters["objects"] = static_cast<double>(frame.items.size());
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["draw_calls"] = drawCalls;
    state.counters["collect_ms"] = collect * 1e3 / static_cast<double>(state.iterations());
}

// The real home frame (the walking dragon, the decor and the HUD) from the orbit camera or the map, gathered and
// sent through the GL renderer; the world's own update stays out of the timing.
void HomeRender(benchmark::State& state, bool map, bool submitOnly) {
    auto window = OffscreenWindow();
    if (!window) {
        state.SkipWithError("no off-screen GL");
        return;
    }
    const glm::ivec2 size = window->DrawableSize();
    engine::Screen::Set(size.x, size.y, 1.0f);
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    engine::ManualWallClock wall(1'766'480'000'000);
    engine::SetWallClock(&wall);
    tolvane::DragonMemory::setDragonStadium(tolvane::DragonStadium::BABY);
    tolvane::GameSetup::Register();
    {
        engine::World world;
        world.LoadSceneNow("GameRegular");
        for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60.0);
        if (map)
            if (tolvane::CameraManager* cameras = tolvane::CameraManager::Find(world))
                cameras->PrepareForObserverMode();
        engine::GameObject* dragon = world.FindWithTag(tolvane::Tags::DRAGON);
        auto* mover = dragon ? dragon->GetComponent<tolvane::DragonMover>() : nullptr;
        const glm::vec3 ends[2] = {{470.0f, 0.0f, 535.0f}, {545.0f, 0.0f, 520.0f}};
        int leg = 0;
        engine::RenderFrame frame;
        const DrawsSkipped skipped(submitOnly);
        double calls = 0.0, triangles = 0.0;
        for (auto _ : state) {
            if (mover && !mover->goToDestination) {
                leg = 1 - leg;
                mover->SetDestination(ends[leg], ends[leg]);
            }
            wall.Advance(16);
            world.Frame(1.0 / 60.0);
            const double t0 = ThreadCpuSeconds();
            engine::SceneRenderer::Collect(world, static_cast<float>(size.x) / static_cast<float>(size.y), frame);
            window->Draw(frame);
            state.SetIterationTime(ThreadCpuSeconds() - t0);
            calls += window->Renderer().LastStats().drawCalls;
            triangles += static_cast<double>(window->Renderer().LastStats().triangles);
            engine::gl::glFinish();
        }
        const double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["draw_calls"] = calls / n; // the overlay's included
        state.counters["triangles"] = triangles / n;
    }
    engine::SetWallClock(nullptr);
    engine::SetPrefs(nullptr);
}

void BM_RenderFrame300Objects(benchmark::State& state) { RenderFrames(state, false); }
void BM_RenderFrame300ObjectsSubmitOnly(benchmark::State& state) { RenderFrames(state, true); }
BENCHMARK(BM_RenderFrame300Objects)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RenderFrame300ObjectsSubmitOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_HomeRenderOrbit(benchmark::State& state) { HomeRender(state, false, false); }
void BM_HomeRenderOrbitSubmitOnly(benchmark::State& state) { HomeRender(state, false, true); }
void BM_HomeRenderMap(benchmark::State& state) { HomeRender(state, true, false); }
void BM_HomeRenderMapSubmitOnly(benchmark::State& state) { HomeRender(state, true, true); }
BENCHMARK(BM_HomeRenderOrbit)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HomeRenderOrbitSubmitOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HomeRenderMap)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HomeRenderMapSubmitOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
