/*
 * Checks the animation state machine without a scene: a JSON text becomes a shared, constant
 * controller, and each runtime built on it holds its own parameters and current state. Parameters
 * are set first and take effect at the next Update, while Play changes state at once. Hooks and an
 * event handler record what happens, so the tests can check the order as well as the resulting
 * state. Update(0) lets transitions be evaluated without moving any clip forward.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A small dragon-like controller: idle, walk (flag), sleep (trigger and a flag of the same name),
// a non-looping happy reaction that returns to idle at its end.
const char* kDragon = R"({
  "name": "dragon",
  "parameters": [
    {"name": "Walk", "kind": "bool"},
    {"name": "Walk", "kind": "trigger"},
    {"name": "Sleep", "kind": "trigger"},
    {"name": "Sleep", "kind": "bool"},
    {"name": "Happy1", "kind": "trigger"},
    {"name": "Forward", "kind": "float"}
  ],
  "layers": [{
    "name": "Base Layer", "default": "idle",
    "states": [
      {"name": "idle", "length": 2.0, "loop": true},
      {"name": "walk", "length": 1.0, "loop": true, "events": [{"time": 0.25, "function": "step"}, {"time": 0.75, "function": "step"}]},
      {"name": "fallAsleep", "length": 1.0},
      {"name": "sleep", "length": 3.0, "loop": true},
      {"name": "happy1", "length": 1.0, "events": [{"time": 0.0, "function": "cheer"}]}
    ],
    "transitions": [
      {"from": "idle", "to": "walk", "conditions": [{"kind": "bool", "parameter": "Walk", "mode": "if"}], "duration": 0.2},
      {"from": "walk", "to": "idle", "conditions": [{"kind": "bool", "parameter": "Walk", "mode": "ifNot"}], "duration": 0.2},
      {"from": "idle", "to": "fallAsleep", "conditions": [{"kind": "trigger", "parameter": "Sleep"}]},
      {"from": "fallAsleep", "to": "sleep", "exitTime": 1.0},
      {"from": "sleep", "to": "idle", "conditions": [{"kind": "bool", "parameter": "Sleep", "mode": "ifNot"}]},
      {"from": "*", "to": "happy1", "conditions": [{"kind": "trigger", "parameter": "Happy1"}]},
      {"from": "happy1", "to": "idle", "exitTime": 0.9, "duration": 0.1}
    ]
  }]
})";

// The expectation reports a broken kDragon, but does not stop the dereference after it.
std::shared_ptr<const AnimatorController> Dragon() {
    auto c = AnimatorController::FromJson(kDragon);
    EXPECT_TRUE(c.has_value());
    return std::make_shared<const AnimatorController>(std::move(*c));
}

// One recorder is attached to several states, so its log shows enters and exits in their order
// across all of them.
struct Recorder : StateMachineHook {
    std::vector<std::string> log;
    // The animator passed to the latest callback, kept only to compare addresses.
    const AnimatorRuntime* seen = nullptr;
    void OnStateEnter(AnimatorRuntime& a, const AnimatorStateInfo& s) override {
        seen = &a;
        log.push_back("enter " + std::string(s.name));
    }
    void OnStateExit(AnimatorRuntime& a, const AnimatorStateInfo& s) override {
        seen = &a;
        log.push_back("exit " + std::string(s.name));
    }
};

} // namespace

// Both parameters are called "Sleep": the trigger starts falling asleep, the flag keeps the dragon
// asleep. With the flag off, the sleep state would go straight back to idle.
TEST(Animator, TriggerAndFlagOfTheSameNameAreSeparateParameters) {
    AnimatorRuntime a(Dragon());
    a.SetBool("Sleep", true);
    EXPECT_TRUE(a.GetBool("Sleep"));
    EXPECT_FALSE(a.GetTrigger("Sleep"));
    a.Update(0.0f);
    EXPECT_TRUE(a.CurrentState().IsName("idle")); // the flag alone does not start falling asleep
    a.SetTrigger("Sleep");
    a.Update(0.0f); // immediate evaluation
    EXPECT_TRUE(a.CurrentState().IsName("fallAsleep"));
    EXPECT_FALSE(a.GetTrigger("Sleep")); // consumed by the transition
    EXPECT_TRUE(a.GetBool("Sleep")); // the flag keeps its value
    // Runs the 1 s fallAsleep clip to its exit time of 1.0; after the zero step that follows, the
    // change to sleep must be complete.
    a.Update(1.0f);
    a.Update(0.0f);
    EXPECT_TRUE(a.CurrentState().IsName("sleep"));
    a.SetBool("Sleep", false);
    a.Update(0.0f);
    EXPECT_TRUE(a.CurrentState().IsName("idle"));
}

// During the 0.2 s fade the old state stays current and the new one is next. The new state is
// entered when the fade begins, the old one left when it ends, hence "enter walk" before "exit
// idle".
TEST(Animator, CrossFadeEntersAtOnceAndExitsTheOldStateOnceAtTheEnd) {
    AnimatorRuntime a(Dragon());
    auto hook = std::make_shared<Recorder>();
    a.AddHook(0, "idle", hook);
    a.AddHook(0, "walk", hook);
    a.Update(0.0f);
    a.SetBool("Walk", true);
    a.Update(0.016f);
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_TRUE(a.NextState().IsName("walk"));
    EXPECT_TRUE(a.CurrentState().IsName("idle"));
    // Adds 0.48 s, well past the fade, and gives a second exit every chance to show up.
    for (int i = 0; i < 30; ++i) a.Update(0.016f);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_TRUE(a.CurrentState().IsName("walk"));
    EXPECT_EQ(hook->log, (std::vector<std::string>{"enter idle", "enter walk", "exit idle"}));
    EXPECT_EQ(hook->seen, &a); // the hook is told which animator (and so which object) it runs for
}

// In mid-fade both idle and walk have been entered and neither left, so Play must exit both, each
// once, before it enters sleep.
TEST(Animator, ExitHookFiresOnceWhenPlayCutsACrossFade) {
    AnimatorRuntime a(Dragon());
    auto hook = std::make_shared<Recorder>();
    a.AddHook(0, "idle", hook);
    a.AddHook(0, "walk", hook);
    a.AddHook(0, "sleep", hook);
    a.Update(0.0f);
    a.SetBool("Walk", true);
    a.Update(0.05f); // mid cross-fade idle -> walk
    ASSERT_TRUE(a.IsInTransition());
    // Without this flag the next update would take sleep's transition back to idle.
    a.SetBool("Sleep", true);
    EXPECT_TRUE(a.Play("sleep"));
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_TRUE(a.CurrentState().IsName("sleep"));
    EXPECT_FLOAT_EQ(a.CurrentState().normalizedTime, 0.0f);
    for (int i = 0; i < 10; ++i) a.Update(0.1f);
    EXPECT_EQ(hook->log,
              (std::vector<std::string>{"enter idle", "enter walk", "exit idle", "exit walk", "enter sleep"}));
    // An unknown state is refused, and the current one goes on undisturbed.
    EXPECT_FALSE(a.Play("noSuchState"));
    EXPECT_TRUE(a.CurrentState().IsName("sleep"));
}

TEST(Animator, ExitTimeReturnsANonLoopingReactionAndAnyStateTriggerFires) {
    AnimatorRuntime a(Dragon());
    a.SetBool("Walk", true);
    a.Update(0.0f);
    // Completes the 0.2 s fade, so walk is the current state and not just the next one.
    a.Update(0.5f);
    ASSERT_TRUE(a.CurrentState().IsName("walk"));
    // This makes walk to idle ready in the same update as the trigger, so reaching happy1 proves
    // which transition is tried first.
    a.SetBool("Walk", false);
    a.SetTrigger("Happy1"); // any-state transitions are tried first
    a.Update(0.0f);
    EXPECT_TRUE(a.CurrentState().IsName("happy1"));
    // Stops at 0.85 of the 1 s clip, short of the exit time of 0.9; the next step reaches 0.95.
    a.Update(0.85f);
    EXPECT_TRUE(a.CurrentState().IsName("happy1"));
    a.Update(0.1f); // passes 0.9 of the clip: fades back to idle
    EXPECT_TRUE(a.NextState().IsName("idle"));
    a.Update(0.2f);
    EXPECT_TRUE(a.CurrentState().IsName("idle"));
}

// The steps of 0.25 s land exactly on the walk events at 0.25 and 0.75. Each must fire once,
// neither skipped nor repeated at the step boundary, which gives two per pass and four in all.
TEST(Animator, TimedEventsFireOncePerPassAndOnlyOnTheirClock) {
    AnimatorRuntime a(Dragon());
    std::vector<std::string> events;
    a.SetEventHandler([&](std::string_view f, const AnimatorStateInfo&) { events.emplace_back(f); });
    // Keeps walk from fading back to idle while its events are counted.
    a.SetBool("Walk", true);
    a.Play("walk");
    for (int i = 0; i < 8; ++i) a.Update(0.25f); // two passes of a 1 s loop
    EXPECT_EQ(events.size(), 4u);
    events.clear();
    a.Play("happy1");
    a.Update(0.0f); // an event at the very start fires on the first evaluation
    a.Update(0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"cheer"});
    events.clear();
    // At speed 0 even a step of 10 s leaves the clip where it is, so no event time is crossed.
    a.SetSpeed(0.0f);
    a.Play("walk");
    a.Update(10.0f);
    EXPECT_TRUE(events.empty());
}

// Text that is not JSON gives no controller at all, while a bad transition inside valid JSON is
// dropped on its own and the rest stays usable.
TEST(AnimatorController, BadContentIsDroppedNotFatal) {
    EXPECT_FALSE(AnimatorController::FromJson("{not json").has_value());
    auto c = AnimatorController::FromJson(R"({"parameters":[{"name":"Walk","kind":"bool"}],
      "layers":[{"states":[{"name":"a"},{"name":"b"}],
      "transitions":[{"from":"a","to":"missing","conditions":[{"kind":"bool","parameter":"Walk"}]},
                     {"from":"a","to":"b","conditions":[{"kind":"trigger","parameter":"Walk"}]},
                     {"from":"a","to":"b"}]}]})");
    ASSERT_TRUE(c.has_value());
    EXPECT_TRUE(c->layers[0].transitions.empty()); // unknown state, wrong kind, and no condition at all
    AnimatorRuntime a(std::make_shared<const AnimatorController>(*c));
    a.SetTrigger("Walk"); // no such trigger: ignored
    a.Update(1.0f);
    // With no default named, the first state is the starting one.
    EXPECT_TRUE(a.CurrentState().IsName("a"));
    // A null controller is allowed; its current state index is then -1.
    AnimatorRuntime empty(nullptr);
    empty.Update(1.0f);
    EXPECT_EQ(empty.CurrentState().state, -1);
}
