/*
 * Builds a scene of ground, trigger zones and rolling balls from a fixed seed, lets it run for a
 * while, then times whole world frames. Preferences and time are process-wide, so they are set
 * before the world exists, and the preferences pointer is cleared after the world is gone. Each
 * timed pass also includes ten random pushes, which renew the balls' motion.
 */
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/store/MemoryStore.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Counts what it hears, like a coin or an area entrance would.
class Listener : public engine::Component {
public:
    int heard = 0;
    void OnTriggerEnter(engine::Collider&) override { ++heard; }
    void OnTriggerStay(engine::Collider&) override { ++heard; }
    void OnTriggerExit(engine::Collider&) override { ++heard; }
    void OnCollisionEnter(const engine::Collision&) override { ++heard; }
};

} // namespace

// The same load as the physics step benchmark, as a scene: 200 moving bodies and 50 trigger zones on game
// objects with listening components, one fixed step per frame (sync, step, write-back and callbacks).
static void BM_PhysicsSceneFixedStep(benchmark::State& state) {
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    engine::Time::Reset();
    // Matches the 0.02 s passed to each Frame call, which is what keeps a frame to one step.
    engine::Time::setFixedDeltaTime(0.02f);
    {
        // The inner scope destroys the world while the preferences still point to a live store.
        engine::World world;
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> pos(-140.0f, 140.0f);
        std::uniform_real_distribution<float> vel(-8.0f, 8.0f);
        auto& ground = world.CreateObject("ground");
        // Height 1 centred at -0.5 puts the top at 0, where balls of radius 0.5 placed at 0.5 just
        // touch it.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>(glm::vec3(300, 1, 300));
        for (int i = 0; i < 50; ++i) {
            auto& zone = world.CreateObject("zone");
            zone.transform().SetPosition({pos(rng), 1, pos(rng)});
            zone.AddComponent<engine::BoxCollider>(glm::vec3(4, 2, 4)).SetTrigger(true);
            zone.AddComponent<Listener>();
        }
        std::vector<engine::Rigidbody*> bodies;
        for (int i = 0; i < 200; ++i) {
            auto& ball = world.CreateObject("ball");
            ball.transform().SetPosition({pos(rng), 0.5f, pos(rng)});
            ball.AddComponent<engine::SphereCollider>(0.5f);
            auto& rb = ball.AddComponent<engine::Rigidbody>();
            rb.SetMass(0.5f);
            rb.SetVelocity({vel(rng), 0, vel(rng)});
            ball.AddComponent<Listener>();
            bodies.push_back(&rb);
        }
        for (int i = 0; i < 50; ++i) world.Frame(0.02);
        size_t k = 0;
        for (auto _ : state) {
            // k carries on across frames, so with 200 bodies and ten pushes a frame each body's
            // turn comes every 20 frames, or 0.4 s.
            for (int i = 0; i < 10; ++i, ++k)
                bodies[k % bodies.size()]->AddForce({vel(rng), 0, vel(rng)}, engine::ForceMode::VelocityChange);
            world.Frame(0.02);
        }
    }
    engine::SetPrefs(nullptr);
}
BENCHMARK(BM_PhysicsSceneFixedStep)->Unit(benchmark::kMicrosecond);
