// Frame cost of the object model: budgets are 5 us for an empty scene, 100 us for
// 1,000 updating objects and 1 ms for 10,000 routines resumed in one frame.
#include "engine/core/Clocks.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Moves its object a little every frame, like a typical per-frame component.
class Spinner : public engine::Component {
public:
    void Update() override {
        angle += 90.0f * engine::Time::deltaTime();
        if (angle > 360.0f) angle -= 360.0f;
        transform().SetLocalPosition(transform().localPosition() + glm::vec3(0.0f, 0.0f, 0.001f));
    }
    float angle = 0.0f;
};

class Host : public engine::Component {};

engine::Routine EveryFrame(long* steps) {
    for (;;) {
        ++*steps;
        co_await engine::NextFrame();
    }
}

constexpr double kStep = 1.0 / 60.0;

void BM_EmptySceneFrame(benchmark::State& state) {
    engine::Time::Reset();
    engine::World world;
    for (auto _ : state) world.Frame(kStep);
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

void BM_ThousandUpdatingObjectsFrame(benchmark::State& state) {
    engine::Time::Reset();
    engine::World world;
    for (int i = 0; i < 1000; ++i) {
        std::string name = "o";
        name += std::to_string(i);
        world.CreateObject(name).AddComponent<Spinner>();
    }
    world.Frame(kStep); // Start
    for (auto _ : state) world.Frame(kStep);
}
BENCHMARK(BM_ThousandUpdatingObjectsFrame)->Unit(benchmark::kMicrosecond);

void BM_TenThousandRoutinesFrame(benchmark::State& state) {
    engine::Time::Reset();
    engine::World world;
    Host& host = world.CreateObject("host").AddComponent<Host>();
    long steps = 0;
    for (int i = 0; i < 10000; ++i) host.StartRoutine(EveryFrame(&steps));
    world.Frame(kStep);
    long before = steps;
    for (auto _ : state) world.Frame(kStep);
    state.counters["resumed_per_frame"] = double(steps - before) / double(state.iterations());
}
BENCHMARK(BM_TenThousandRoutinesFrame)->Unit(benchmark::kMicrosecond);

} // namespace
