#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

// One fixed step with 10,000 colliders, the load a home full of droppings puts on the broad phase.
// Arg 0: 10,000 small fixed triggers heaped on a 60 x 60 patch (droppings round the dragon's spot)
// with the ground, a walking dragon and 20 rolling balls. Arg 1: 10,000 bodies spread over
// 600 x 600 on the ground, all on the move.
static void BM_PhysicsStep10000Colliders(benchmark::State& state) {
    engine::PhysicsWorld w;
    std::mt19937 rng(5);
    auto* ground = w.CreateCollider(engine::PhysicsShape::Box({1330, 1, 1330}));
    ground->SetPose({{505, -0.5f, 505}});
    std::vector<engine::PhysicsBody*> movers;
    auto ball = [&](glm::vec3 p, glm::vec3 v) {
        auto* b = w.CreateBody();
        b->mass = 0.5f;
        b->position = p;
        b->velocity = v;
        w.CreateCollider(engine::PhysicsShape::Sphere(0.5f), b)->SetPose({p});
        movers.push_back(b);
    };
    std::uniform_real_distribution<float> vel(-4.0f, 4.0f);
    if (state.range(0) == 0) {
        std::uniform_real_distribution<float> patch(475.0f, 535.0f);
        for (int i = 0; i < 10000; ++i) {
            auto* c = w.CreateCollider(engine::PhysicsShape::Box({0.8f, 0.5f, 0.8f}));
            c->SetPose({{patch(rng), 0.25f, patch(rng)}});
            c->isTrigger = true;
        }
        auto* dragon = w.CreateBody();
        dragon->isKinematic = true;
        dragon->position = {508, 1, 526};
        w.CreateCollider(engine::PhysicsShape::Box({2, 2, 4}), dragon)->SetPose({dragon->position});
        for (int i = 0; i < 20; ++i) ball({patch(rng), 0.5f, patch(rng)}, {vel(rng), 0, vel(rng)});
    } else {
        std::uniform_real_distribution<float> field(205.0f, 805.0f);
        for (int i = 0; i < 10000; ++i) ball({field(rng), 0.5f, field(rng)}, {vel(rng), 0, vel(rng)});
    }
    for (int i = 0; i < 5; ++i) w.Step(0.02f);
    size_t events = 0;
    size_t k = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i, ++k)
            movers[k % movers.size()]->AddForce({vel(rng), 0, vel(rng)}, engine::ForceMode::VelocityChange);
        w.Step(0.02f);
        events += w.Events().size();
    }
    state.counters["colliders"] = static_cast<double>(w.ColliderCount());
    state.counters["events/step"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep10000Colliders)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
