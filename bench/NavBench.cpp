#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPathfinder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// A home-sized map: 1300 x 1300 units in 2-unit cells, with buildings, trees and a long fence to walk around.
engine::NavGrid HomeMap(bool fence, float cell = 2.0f) {
    const int n = static_cast<int>(1300.0f / cell);
    engine::NavGrid g({0.0f, 0.0f}, cell, n, n);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(60.0f, 1240.0f);
    std::uniform_real_distribution<float> size(5.0f, 25.0f);
    std::uniform_real_distribution<float> yaw(0.0f, 3.14159f);
    for (int i = 0; i < 120; ++i) g.BlockBox({pos(rng), 0.0f, pos(rng)}, {size(rng), size(rng)}, yaw(rng), 1.5f);
    for (int i = 0; i < 400; ++i) g.BlockCircle({pos(rng), 0.0f, pos(rng)}, 2.0f, 1.5f);
    if (fence) g.BlockBox({650.0f, 0.0f, 560.0f}, {4.0f, 560.0f}, 0.0f, 1.5f); // a fence with a gap at the far end
    g.Finish();
    return g;
}

} // namespace

// Corner to corner past the buildings and trees.
static void BM_NavPathAcrossHomeMap(benchmark::State& state) {
    const engine::NavGrid g = HomeMap(false);
    engine::NavPathfinder pf(g);
    size_t corners = 0;
    for (auto _ : state) {
        auto p = pf.FindPath({20.0f, 0.0f, 20.0f}, {1280.0f, 0.0f, 1280.0f});
        corners = p.corners.size();
        benchmark::DoNotOptimize(p);
    }
    state.counters["corners"] = static_cast<double>(corners);
    state.counters["expanded"] = pf.LastExpanded();
}
BENCHMARK(BM_NavPathAcrossHomeMap)->Unit(benchmark::kMicrosecond);

// The hard case: a fence across most of the map makes the walk a long detour round its end.
static void BM_NavPathAroundFence(benchmark::State& state) {
    const engine::NavGrid g = HomeMap(true);
    engine::NavPathfinder pf(g);
    size_t corners = 0;
    for (auto _ : state) {
        auto p = pf.FindPath({20.0f, 0.0f, 20.0f}, {1280.0f, 0.0f, 40.0f});
        corners = p.corners.size();
        benchmark::DoNotOptimize(p);
    }
    state.counters["corners"] = static_cast<double>(corners);
    state.counters["expanded"] = pf.LastExpanded();
}
BENCHMARK(BM_NavPathAroundFence)->Unit(benchmark::kMicrosecond);

static void BM_NavPathDiagonalFence(benchmark::State& state) {
    const engine::NavGrid g = HomeMap(true);
    engine::NavPathfinder pf(g);
    for (auto _ : state) benchmark::DoNotOptimize(pf.FindPath({20.0f, 0.0f, 1280.0f}, {1280.0f, 0.0f, 20.0f}));
    state.counters["expanded"] = pf.LastExpanded();
}
BENCHMARK(BM_NavPathDiagonalFence)->Unit(benchmark::kMicrosecond);

// The same fence on 4-unit cells: how the cost falls with a coarser grid.
static void BM_NavPathAroundFenceCoarse(benchmark::State& state) {
    const engine::NavGrid g = HomeMap(true, 4.0f);
    engine::NavPathfinder pf(g);
    for (auto _ : state) benchmark::DoNotOptimize(pf.FindPath({20.0f, 0.0f, 20.0f}, {1280.0f, 0.0f, 40.0f}));
    state.counters["expanded"] = pf.LastExpanded();
}
BENCHMARK(BM_NavPathAroundFenceCoarse)->Unit(benchmark::kMicrosecond);

// Laying the ground out (obstacles, jump distances, landmark distances): a cost paid once at scene load.
static void BM_NavBuildHomeMap(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(HomeMap(true));
}
BENCHMARK(BM_NavBuildHomeMap)->Unit(benchmark::kMillisecond);

// The home-sized map's first build in a run: worked out, or read back from the cache folder as at
// every run after the first (both include marking the obstacles, about the same either way).
static void BM_NavFirstBuildHomeMap(benchmark::State& state) {
    const bool fromFile = state.range(0) != 0;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tolvane-navbench-" + std::to_string(getpid()));
    engine::NavGrid::SetCacheFolder(fromFile ? dir : std::filesystem::path());
    engine::NavGrid::ForgetRemembered();
    HomeMap(true);
    for (auto _ : state) {
        engine::NavGrid::ForgetRemembered();
        benchmark::DoNotOptimize(HomeMap(true));
    }
    state.SetLabel(fromFile ? "from the cache file" : "worked out");
    engine::NavGrid::SetCacheFolder({});
    engine::NavGrid::ForgetRemembered();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NavFirstBuildHomeMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
