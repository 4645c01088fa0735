// What drawing a frame costs the CPU: gathering a scene of 300 objects (about 5,000 triangles) into a frame
// and issuing its GL calls, without waiting for the GPU (each iteration's finish is outside the timing).
#include "engine/core/World.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/Window.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/SceneRenderer.h"

#include <benchmark/benchmark.h>
#include <SDL.h>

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

// `submitOnly`: the draw calls themselves do nothing. With Mesa's software renderer a draw call runs the vertex
// stage on the calling thread, work a GPU does on its own; leaving it out shows the engine's and the driver's
// state-setting cost, which is what a phone's CPU pays.
void RenderFrames(benchmark::State& state, bool submitOnly) {
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    engine::WindowOptions o;
    o.hidden = true;
    o.vsync = false;
    o.width = 540;
    o.height = 1170;
    auto window = engine::Window::Open(o);
    if (!window) {
        state.SkipWithError("no off-screen GL");
        return;
    }
    engine::World world;
    BuildScene(world);
    world.Frame(1.0 / 60.0);
    engine::RenderFrame frame;
    const auto drawInstanced = engine::gl::glDrawElementsInstanced;
    const auto drawElements = engine::gl::glDrawElements;
    const auto drawArrays = engine::gl::glDrawArrays;
    if (submitOnly) {
        engine::gl::glDrawElementsInstanced = NoDrawElementsInstanced;
        engine::gl::glDrawElements = NoDrawElements;
        engine::gl::glDrawArrays = NoDrawArrays;
    }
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
    engine::gl::glDrawElementsInstanced = drawInstanced;
    engine::gl::glDrawElements = drawElements;
    engine::gl::glDrawArrays = drawArrays;
    state.counters["objects"] = static_cast<double>(frame.items.size());
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["draw_calls"] = drawCalls;
    state.counters["collect_ms"] = collect * 1e3 / static_cast<double>(state.iterations());
}

void BM_RenderFrame300Objects(benchmark::State& state) { RenderFrames(state, false); }
void BM_RenderFrame300ObjectsSubmitOnly(benchmark::State& state) { RenderFrames(state, true); }
BENCHMARK(BM_RenderFrame300Objects)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RenderFrame300ObjectsSubmitOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
