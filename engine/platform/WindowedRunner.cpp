/*
 * Runs the game in a window as one loop: poll events, advance the world by the real time elapsed,
 * collect its picture into a reused RenderFrame, draw and present it. SDL events reach HandleEvent
 * through a listener on the window, which turns them into pause reasons in gPause and passes
 * changes on to the world. Closing the window, the frame limit and the game itself all end the
 * loop through the world's quit request. Input, world, sound and window are then taken down in
 * that order, and the optional report is printed.
 */
#include "engine/platform/WindowedRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AppPauseState.h"
#include "engine/platform/ProcessClock.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/SdlInputBridge.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/runtime/SceneChangeLog.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace engine {

namespace {
double CpuMilliseconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// Nearest-rank percentile, on a copy because sorting reorders it. Of 10 values, p 0.5 gives index
// ceil(5) - 1 = 4, the fifth smallest, and p 0.99 gives ceil(9.9) - 1 = 9, the largest.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

// Lives outside the runner, so Run sets it back before it adds the listener; otherwise a second
// run would start with the first one's pause reasons.
AppPauseState gPause;
} // namespace

WindowedRunner::WindowedRunner(WindowedOptions options) : options_(std::move(options)) {}

// Defined here, where World is complete: the header only declares it, and unique_ptr<World> needs
// the full type to delete it.
WindowedRunner::~WindowedRunner() = default;

void WindowedRunner::HandleEvent(const SDL_Event& e) {
    bool changed = false;
    switch (e.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: changed = gPause.Set(AppPauseState::Reason::Background, true); break;
    case SDL_APP_DIDENTERFOREGROUND: changed = gPause.Set(AppPauseState::Reason::Background, false); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: changed = gPause.Set(AppPauseState::Reason::Minimized, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: changed = gPause.Set(AppPauseState::Reason::Minimized, false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: changed = gPause.Set(AppPauseState::Reason::Unfocused, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: changed = gPause.Set(AppPauseState::Reason::Unfocused, false); break;
        default: break;
        }
        break;
    default: break;
    }
    // world_ is null once Run has dropped it, while the listener stays on the window until that
    // closes.
    if (changed && world_) world_->SetApplicationPaused(gPause.paused());
}

int WindowedRunner::Run() {
    ProcessClock::Trace("window runner starts");
    std::unique_ptr<Window> window = Window::Open(options_.window);
    if (!window) {
        std::fprintf(stderr, "tolvane: no window could be opened here; run with --headless instead\n");
        return 1;
    }
    Time::Reset();
    world_ = std::make_unique<World>();
    gPause = AppPauseState{};
    window->AddEventListener([this](const SDL_Event& e) { HandleEvent(e); });
    // Sound when there is a device (silence otherwise), and the mouse, touches and keys for the interface.
    std::unique_ptr<SdlAudioDevice> audio = SdlAudioDevice::Open();
    auto input = std::make_unique<SdlInputBridge>(*window, *world_);
    ProcessClock::Trace("sound and input ready");

    const std::string first = options_.scene.empty() ? Scenes::StartScene() : options_.scene;
    if (!first.empty()) {
        if (!Scenes::Has(first)) {
            std::fprintf(stderr, "tolvane: unknown scene \"%s\"\n", first.c_str());
            // The bridge was given the window and the world, so it goes before both, here as at
            // the normal end. Exit code 2 sets a bad scene name apart from the 1 for no window.
            input.reset();
            world_.reset();
            return 2;
        }
        world_->LoadSceneNow(first);
        ProcessClock::Trace("first scene loaded");
    }

    RenderFrame frame;
    std::vector<double> worldMs, renderMs;
    SceneChangeLog sceneChanges;
    double firstFrameMs = -1.0, firstFrameSinceInitMs = -1.0;
    long long played = 0;
    // Taken after the scene load, so the load does not count as the first frame's elapsed time.
    auto last = std::chrono::steady_clock::now();
    while (!world_->quitRequested()) {
        if (window->PollEvents()) world_->Quit();
        if (world_->quitRequested()) break;
        const auto now = std::chrono::steady_clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // last has already moved on, so paused time is dropped rather than handed to the next
        // played frame in one big step. With a null pointer the wait takes no event out of the
        // queue; PollEvents still gets it.
        if (world_->applicationPaused()) {
            // In the background the game does not run; wait for the next event instead of spinning.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        // Thread CPU time, so sleeping or blocking does not count. The screenshot and Present come
        // after t2 and stay out of the figures.
        const double t0 = CpuMilliseconds();
        world_->Frame(dt);
        const double t1 = CpuMilliseconds();
        if (firstFrameMs < 0.0) ProcessClock::Trace("first frame played");
        const glm::ivec2 size = window->DrawableSize();
        const glm::ivec2 logical = window->LogicalSize();
        // Pixels per logical point: 864 pixels over 432 points give 2. A zero width falls back to
        // 1 instead of dividing by zero.
        Screen::Set(size.x, size.y, logical.x > 0 ? static_cast<float>(size.x) / static_cast<float>(logical.x) : 1.0f);
        SceneRenderer::Collect(*world_, size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f,
                               frame);
        if (firstFrameMs < 0.0) ProcessClock::Trace("first frame collected");
        window->Draw(frame);
        const double t2 = CpuMilliseconds();
        // played still counts the frames before this one: with a limit of 3, the third frame sees
        // 2 + 1 >= 3.
        const bool finalFrame = options_.frames > 0 && played + 1 >= options_.frames;
        if (!options_.screenshot.empty() && (finalFrame || world_->quitRequested())) {
            auto image = window->Capture();
            if (!image || !image->WritePng(options_.screenshot))
                std::fprintf(stderr, "tolvane: could not write %s\n", options_.screenshot.c_str());
        }
        // The first draw uploads every mesh and picture, and a software driver compiles its shaders for
        // the first draws only now: the driver's time more than ours.
        if (firstFrameMs < 0.0) ProcessClock::Trace("first frame drawn", StartupTrace::Owner::Driver);
        window->Present();
        if (firstFrameMs < 0.0) {
            StartupTrace::Finish("first frame presented", StartupTrace::Owner::Driver);
            firstFrameMs = ProcessClock::MillisecondsSinceStart();
            firstFrameSinceInitMs = ProcessClock::MillisecondsSinceInit();
        }
        worldMs.push_back(t1 - t0);
        renderMs.push_back(t2 - t1);
        sceneChanges.Frame(t2 - t0, world_->sceneName());
        if (options_.frames > 0 && ++played >= options_.frames) world_->Quit();
        // Without vsync (a driver that refuses it) keep a steady 60 frames a second instead of spinning.
        if (!window->Vsynced() && options_.frames < 0) {
            // A frame that took 10 ms has 6.667 ms left and asks to sleep 6: the cast rounds down
            // so as not to aim past the mark. A run with a frame limit is not paced here.
            const auto next = now + std::chrono::microseconds(16667);
            const auto left = next - std::chrono::steady_clock::now();
            if (left > std::chrono::milliseconds(1))
                SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
        }
    }
    input.reset();
    world_->Shutdown();
    world_.reset();
    audio.reset();
    // Copied out while the renderer exists; the window owns it and takes it along.
    const GlRenderer::Stats stats = window->Renderer().LastStats();
    window.reset();
    if (options_.frameReport) {
        std::printf(
            "window report: first frame presented %.0f ms after process start (%.1f ms after init); "
            "%zu frames; world CPU per frame p50 %.3f ms, p99 %.3f ms; render CPU per frame p50 %.3f ms, "
            "p99 %.3f ms (excluding the GPU wait); last frame %d draw calls, %zu triangles (the overlay's: %d, %zu); "
            "peak RSS %ld KiB\n",
            firstFrameMs, firstFrameSinceInitMs, worldMs.size(), Percentile(worldMs, 0.5), Percentile(worldMs, 0.99),
            Percentile(renderMs, 0.5), Percentile(renderMs, 0.99), stats.drawCalls, stats.triangles,
            stats.overlayDrawCalls, stats.overlayTriangles, ProcessClock::PeakResidentKiB());
        std::printf("%s\n%s", StartupTrace::Report().c_str(), sceneChanges.Report().c_str());
        std::fflush(stdout);
    }
    return 0;
}

} // namespace engine
