#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>

#include <random>
#include <vector>

// 200 bodies rolling and bumping about a walled field of 300 x 300 units with 50 trigger zones
// (coins, area entrances) and some fixed scenery; one fixed step per iteration.
static void BM_PhysicsStep200Bodies50Triggers(benchmark::State& state) {
    engine::PhysicsWorld w;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(-140.0f, 140.0f);
    std::uniform_real_distribution<float> vel(-8.0f, 8.0f);
    auto fixedBox = [&](glm::vec3 p, glm::vec3 size, bool trigger) {
        auto* c = w.CreateCollider(engine::PhysicsShape::Box(size));
        c->SetPose({p});
        c->isTrigger = trigger;
    };
    fixedBox({0, -0.5f, 0}, {300, 1, 300}, false);
    for (float s : {-1.0f, 1.0f}) {
        fixedBox({150 * s, 2, 0}, {1, 4, 300}, false);
        fixedBox({0, 2, 150 * s}, {300, 4, 1}, false);
    }
    for (int i = 0; i < 30; ++i) fixedBox({pos(rng), 2, pos(rng)}, {6, 4, 6}, false); // buildings
    for (int i = 0; i < 50; ++i) fixedBox({pos(rng), 1, pos(rng)}, {4, 2, 4}, true);
    std::vector<engine::PhysicsBody*> bodies;
    for (int i = 0; i < 200; ++i) {
        auto* b = w.CreateBody();
        bodies.push_back(b);
        b->mass = 0.5f;
        b->bounciness = 0.3f;
        b->position = {pos(rng), 0.5f, pos(rng)};
        b->velocity = {vel(rng), 0.0f, vel(rng)};
        b->detection =
            i % 4 == 0 ? engine::PhysicsBody::Detection::Continuous : engine::PhysicsBody::Detection::Discrete;
        auto* c =
            w.CreateCollider(i % 2 ? engine::PhysicsShape::Sphere(0.5f) : engine::PhysicsShape::Box({1, 1, 1}), b);
        c->SetPose({b->position});
    }
    for (int i = 0; i < 50; ++i) w.Step(0.02f); // settle on the ground
    size_t events = 0;
    double speed = 0.0;
    size_t k = 0;
    for (auto _ : state) {
        // Keep them on the move: a few bodies get a push each step, as thrown balls and walkers would.
        for (int i = 0; i < 10; ++i, ++k)
            bodies[k % bodies.size()]->AddForce({vel(rng), 0.0f, vel(rng)}, engine::ForceMode::VelocityChange);
        w.Step(0.02f);
        events += w.Events().size();
        speed += static_cast<double>(glm::length(bodies[k % bodies.size()]->velocity));
    }
    state.counters["speed"] = benchmark::Counter(speed, benchmark::Counter::kAvgIterations);
    state.counters["events/step"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep200Bodies50Triggers)->Unit(benchmark::kMicrosecond);
