/*
 * Measures fifty animators as components of a world, so the cost includes the object and component
 * machinery around them. The controller is parsed once from JSON and shared by all components.
 * Each timed iteration sets parameters and then runs one world frame, which advances the
 * animators; nothing here updates them directly. Prefs and time are global, so they are set up
 * before the world exists, and the prefs are detached after it is gone.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/MemoryStore.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char* kController = R"({
  "parameters": [{"name": "Walk", "kind": "bool"}, {"name": "Walk", "kind": "trigger"}, {"name": "Happy1", "kind": "trigger"},
                 {"name": "Forward", "kind": "float"}],
  "layers": [{"default": "idle",
    "states": [{"name": "idle", "length": 2.0, "loop": true},
               {"name": "walk", "length": 1.0, "loop": true, "events": [{"time": 0.25, "function": "step"}]},
               {"name": "happy1", "length": 1.5}],
    "transitions": [
      {"from": "idle", "to": "walk", "duration": 0.2, "conditions": [{"kind": "bool", "parameter": "Walk", "mode": "if"}]},
      {"from": "walk", "to": "idle", "duration": 0.2, "conditions": [{"kind": "bool", "parameter": "Walk", "mode": "ifNot"}]},
      {"from": "*", "to": "happy1", "conditions": [{"kind": "trigger", "parameter": "Happy1"}]},
      {"from": "happy1", "to": "idle", "exitTime": 0.9, "duration": 0.2}]}]
})";

} // namespace

// 50 Animator components in a scene, advanced by the world's frame, with parameters set each frame.
static void BM_FiftyAnimatorComponentsPerFrame(benchmark::State& state) {
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    // Time is shared by the whole process, so it is reset to keep an earlier benchmark's clock out
    // of this one.
    engine::Time::Reset();
    {
        engine::World world;
        auto controller =
            std::make_shared<const engine::AnimatorController>(*engine::AnimatorController::FromJson(kController));
        std::vector<engine::Animator*> animators;
        for (int i = 0; i < 50; ++i)
            animators.push_back(&world.CreateObject("model").AddComponent<engine::Animator>(controller));
        // One frame runs untimed, keeping the components' first-frame work out of the measurement.
        world.Frame(1.0 / 60);
        int frame = 0;
        for (auto _ : state) {
            for (size_t i = 0; i < animators.size(); ++i) {
                animators[i]->SetBool("Walk", ((frame + static_cast<int>(i)) / 90) % 2 == 0);
                if ((frame + static_cast<int>(i)) % 240 == 0) animators[i]->SetTrigger("Happy1");
            }
            world.Frame(1.0 / 60);
            ++frame;
        }
        // Read inside the block, because the world owns the animators and these pointers end with
        // it.
        state.counters["normalizedTime"] = animators[0]->GetCurrentAnimatorStateInfo().normalizedTime;
    }
    engine::SetPrefs(nullptr);
}
BENCHMARK(BM_FiftyAnimatorComponentsPerFrame)->Unit(benchmark::kMicrosecond);
