/*
 * Measures what fifty animators cost per frame when driven directly, without a world or scene. One
 * controller is built in code, resolved and then shared as const by all the runtimes, while each
 * runtime keeps its own playback. Every timed iteration sets parameters on each animator and then
 * updates it by a sixtieth of a second. Clip events arrive through a handler that adds to one
 * common counter.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorRuntime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A controller the size of the dragon's: ~30 parameters, a dozen states with events, any-state reactions.
std::shared_ptr<const engine::AnimatorController> DragonLike() {
    using C = engine::AnimatorController;
    using K = engine::AnimatorParameterKind;
    C c;
    c.name = "bench";
    // "Walk", "Fly" and "Sleep" appear here as bools and again below as triggers, so a name alone
    // doesn't identify a parameter; conditions therefore carry the kind too.
    for (const char* n : {"Walk", "Fly", "Sleep", "Eating", "IsFlying"}) c.parameters.push_back({K::Bool, n, 0.0f});
    for (const char* n : {"Walk", "Fly", "Sleep", "Land", "Negation", "Eat", "WakeUp", "StartEating"})
        c.parameters.push_back({K::Trigger, n, 0.0f});
    for (int i = 1; i <= 11; ++i) c.parameters.push_back({K::Trigger, "Happy" + std::to_string(i), 0.0f});
    c.parameters.push_back({K::Float, "Forward", 0.0f});
    c.parameters.push_back({K::Float, "Turn", 0.0f});
    C::Layer l;
    l.name = "Base Layer";
    l.defaultState = "idle";
    l.states.push_back({"idle", 2.0f, true, 1.0f, {}});
    l.states.push_back({"walk", 1.0f, true, 1.0f, {{0.25f, "step"}, {0.75f, "step"}}});
    l.states.push_back({"fly", 1.2f, true, 1.0f, {{0.5f, "wings"}}});
    for (int i = 1; i <= 11; ++i) {
        l.states.push_back({"happy" + std::to_string(i), 1.5f, false, 1.0f, {}});
        // No source state is named, only the target and its trigger: this is the any-state
        // reaction.
        C::Transition t;
        t.to = "happy" + std::to_string(i);
        t.conditions.push_back({K::Trigger, "Happy" + std::to_string(i), C::ConditionMode::If, 0.0f});
        l.transitions.push_back(t);
        C::Transition back;
        back.from = t.to;
        back.to = "idle";
        // The way back has no condition, only an exit time, so a happy state returns to idle
        // without game code asking for it.
        back.hasExitTime = true;
        back.exitTime = 0.9f;
        back.duration = 0.2f;
        l.transitions.push_back(back);
    }
    C::Transition toWalk{"idle", "walk", {{K::Bool, "Walk", C::ConditionMode::If, 0.0f}}, false, 1.0f, 0.2f};
    C::Transition toIdle{"walk", "idle", {{K::Bool, "Walk", C::ConditionMode::IfNot, 0.0f}}, false, 1.0f, 0.2f};
    C::Transition toFly{
        "walk",
        "fly",
        {{K::Bool, "Fly", C::ConditionMode::If, 0.0f}, {K::Float, "Forward", C::ConditionMode::Greater, 0.5f}},
        false,
        1.0f,
        0.3f};
    l.transitions.push_back(toWalk);
    l.transitions.push_back(toIdle);
    l.transitions.push_back(toFly);
    c.layers.push_back(l);
    // Resolve needs the finished layers and a controller that can still be changed, so it comes
    // after the last push and before the move into a const pointer.
    c.Resolve();
    return std::make_shared<const C>(std::move(c));
}

} // namespace

static void BM_FiftyAnimatorsPerFrame(benchmark::State& state) {
    auto controller = DragonLike();
    std::vector<engine::AnimatorRuntime> animators;
    int events = 0;
    for (int i = 0; i < 50; ++i) {
        animators.emplace_back(controller);
        animators.back().SetEventHandler([&](std::string_view, const engine::AnimatorStateInfo&) { ++events; });
    }
    int frame = 0;
    for (auto _ : state) {
        // Adding the index staggers the work: animator 0 stops walking at frame 90, animator 49
        // already at frame 41, so the fifty don't all change state in one frame.
        for (size_t i = 0; i < animators.size(); ++i) {
            auto& a = animators[i];
            // Game code pokes parameters every frame, as the movers do.
            a.SetBool("Walk", ((frame + static_cast<int>(i)) / 90) % 2 == 0);
            // 0.3 stays below the 0.5 that the walk-to-fly transition asks for, so no animator
            // takes off.
            a.SetFloat("Forward", 0.3f);
            if ((frame + static_cast<int>(i)) % 240 == 0) a.SetTrigger("Happy3");
            a.Update(1.0f / 60.0f);
        }
        ++frame;
    }
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_FiftyAnimatorsPerFrame)->Unit(benchmark::kMicrosecond);
