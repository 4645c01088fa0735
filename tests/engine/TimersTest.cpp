// Repeating invocations and routines on game and real time: what the controllers' timed work relies on.
#include "engine/core/Clocks.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Adds nothing to Component; it gives the tests a concrete component on which to call the
// inherited invocation and routine methods.
class Host : public Component {};

// Marks its flag when the routine frame holding it is destroyed.
struct FrameGuard {
    // Points at a flag owned by the test, which must outlive the routine frame because the
    // destructor writes through it.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

class TimersTest : public ::testing::Test {
public:
    void SetUp() override {
        Time::Reset();
        SetMonotonicClock(&mono);
        // Reset again with the manual clock installed, so that each test starts from mono and not
        // from the clock that was active before.
        Time::Reset();
        host = &world.CreateObject("host").AddComponent<Host>();
    }
    void TearDown() override {
        // Detach the clock before the fixture's members die, or the global clock pointer would be
        // left on a destroyed mono.
        SetMonotonicClock(nullptr);
        Time::Reset();
    }
    // Plays frames of dt real seconds.
    void Play(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves by the same dt before the frame runs, so real-time waits and the
            // frame's own step agree on how much time has passed.
            mono.Advance(dt);
            world.Frame(dt);
        }
    }
    ManualMonotonicClock mono;
    World world;
    // Owned by world; the pointer dangles once a test destroys the host object.
    Host* host = nullptr;
    std::vector<std::string> log;
};

// With frames of 0.1 s, thirty frames reach 3.0 s of game time. Scale 0 then adds nothing over
// fifty frames, and scale 3 makes ten frames worth 3.0 s, up to 6.0: updates fall due at 4.5 and
// 6.0, actions only at 5.0.
TEST_F(TimersTest, RepeatingInvocationsFollowGameTimeAndTheTimeScale) {
    int updates = 0, actions = 0;
    host->InvokeRepeating(
        "update", [&] { ++updates; }, 0.0f, 1.5f);
    host->InvokeRepeating(
        "actions", [&] { ++actions; }, 1.0f, 2.0f);
    Play(1);
    EXPECT_EQ(updates, 1); // no initial delay: the first frame calls it
    EXPECT_EQ(actions, 0);
    Play(29); // 3.0 s of game time in all
    EXPECT_EQ(updates, 3); // at 0, 1.5, 3.0
    EXPECT_EQ(actions, 2); // at 1.0, 3.0

    Time::setTimeScale(0.0f);
    Play(50);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(actions, 2);

    Time::setTimeScale(3.0f);
    Play(10); // 1 real second = 3 game seconds
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(actions, 3);

    EXPECT_TRUE(host->IsInvoking("actions"));
    host->CancelInvoke("actions");
    EXPECT_FALSE(host->IsInvoking("actions"));
    // Without a name the query covers the whole component, and "update" is still scheduled.
    EXPECT_TRUE(host->IsInvoking());
    // Reaches 9.0 s of game time, past the 7.0 and 9.0 at which "actions" would have been due.
    Play(10);
    EXPECT_EQ(actions, 3);
    EXPECT_EQ(host->InvokeRepeating([] {}, 0.0f, 0.0f), 0u); // a zero period is refused
}

TEST_F(TimersTest, InvocationsSurviveDeactivationButEndWithTheComponent) {
    int once = 0, repeats = 0;
    host->Invoke([&] { ++once; }, 0.25f);
    host->InvokeRepeating([&] { ++repeats; }, 0.1f, 0.1f);
    host->gameObject().SetActive(false);
    // Reaches 0.3 s: the single call at 0.25 falls in the third frame, the repeating one is due at
    // 0.1, 0.2 and 0.3.
    Play(3);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 3);
    // The host component goes with its object, so the rest of the test looks only at the counters.
    world.Destroy(host->gameObject());
    Play(3);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 3);
}

TEST_F(TimersTest, ACallbackThatReschedulesItselfWaitsForTheNextStep) {
    int calls = 0;
    // The lambda refers to the variable that holds it, so again must stay in scope as long as a
    // call is pending.
    std::function<void()> again = [&] {
        ++calls;
        host->Invoke(again, 0.0f);
    };
    host->Invoke(again, 0.0f);
    // One call per frame. If a zero delay were served within the same step, the callback would
    // reschedule itself without end and the frame would not return.
    Play(3);
    EXPECT_EQ(calls, 3);
}

// The frame keeps a reference to log, so the vector must outlive the routine. Each entry after the
// first carries the frame number on which its wait ended.
Routine Waits(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await NextFrame();
    log.push_back("frame " + std::to_string(Time::frameCount()));
    co_await WaitForSeconds(1.0f);
    log.push_back("game " + std::to_string(Time::frameCount()));
    co_await WaitForSecondsRealtime(1.0f);
    log.push_back("real " + std::to_string(Time::frameCount()));
}

TEST_F(TimersTest, RoutinesWaitFramesGameSecondsAndRealSeconds) {
    Play(1); // frame 1
    host->StartRoutine(Waits(log));
    // StartRoutine runs the body up to its first co_await before it returns, so "begin" is there
    // without a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Play(1); // frame 2
    EXPECT_EQ(log.back(), "frame 2");
    Time::setTimeScale(0.0f);
    Play(20); // game time frozen
    EXPECT_EQ(log.back(), "frame 2");
    Time::setTimeScale(1.0f);
    Play(10); // 1 game second: frames 23..32
    EXPECT_EQ(log.back(), "game 32");
    Time::setTimeScale(0.0f); // real time runs on regardless
    Play(10);
    EXPECT_EQ(log.back(), "real 42");
}

// The name is taken by value, which gives the frame its own copy to use after the wait.
Routine Inner(std::vector<std::string>& log, std::string name) {
    log.push_back(name + " start");
    co_await WaitForSeconds(0.2f);
    log.push_back(name + " end");
}
Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log, "a");
    co_await Inner(log, "b");
    log.push_back("outer end");
}

// Awaiting a routine starts it inside the caller's current step, so "a start" is logged before
// StartRoutine returns. In the same way "b start" follows "a end" within one frame.
TEST_F(TimersTest, NestedRoutinesRunInsideTheirCallerInOrder) {
    RoutineHandle h = host->StartRoutine(Outer(log));
    EXPECT_TRUE(h.running());
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "a start"}));
    // The 0.2 s wait ends on the second frame, or on the third if rounding delays it; either way
    // the second Inner cannot finish within these three.
    Play(3);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "a start", "a end", "b start"}));
    Play(3);
    EXPECT_EQ(log.back(), "outer end");
    EXPECT_FALSE(h.running());
}

// Has no exit of its own, so destroyed can turn true only when the frame is torn down from
// outside. steps is 1 after the start and grows by one per frame.
Routine Guarded(bool* destroyed, int* steps) {
    FrameGuard guard{destroyed};
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

TEST_F(TimersTest, RoutinesStopOnDeactivationDestructionAndRequest) {
    struct Case {
        const char* what;
        std::function<void(TimersTest&, Host&, RoutineHandle&)> stop;
    };
    const Case cases[] = {
        {"deactivate", [](TimersTest&, Host& h, RoutineHandle&) { h.gameObject().SetActive(false); }},
        {"deactivate parent",
         [](TimersTest& t, Host& h, RoutineHandle&) {
             GameObject& p = t.world.CreateObject("parent");
             h.transform().SetParent(&p.transform());
             p.SetActive(false);
         }},
        {"destroy object", [](TimersTest& t, Host& h, RoutineHandle&) { t.world.Destroy(h.gameObject()); }},
        {"destroy component", [](TimersTest& t, Host& h, RoutineHandle&) { t.world.Destroy(h); }},
        {"stop", [](TimersTest&, Host& h, RoutineHandle& r) { h.StopRoutine(r); }},
        {"stop all", [](TimersTest&, Host& h, RoutineHandle&) { h.StopAllRoutines(); }},
    };
    // Each way of stopping gets a fresh object and must both halt the steps and destroy the frame,
    // not merely leave it suspended.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host& h = world.CreateObject(c.what).AddComponent<Host>();
        bool destroyed = false;
        int steps = 0;
        RoutineHandle r = h.StartRoutine(Guarded(&destroyed, &steps));
        Play(2);
        EXPECT_EQ(steps, 3);
        c.stop(*this, h, r);
        // Deactivating and reactivating at once still ends it.
        if (std::string(c.what) == "deactivate") h.gameObject().SetActive(true);
        // Destroyed hosts may be gone after these frames, so the checks below use only the flags
        // and the handle, not h.
        Play(2);
        EXPECT_EQ(steps, 3);
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(r.running());
    }
    // An inactive object cannot start one.
    GameObject& off = world.CreateObject("off");
    Host& offHost = off.AddComponent<Host>();
    off.SetActive(false);
    int steps = 0;
    bool destroyed = false;
    EXPECT_FALSE(offHost.StartRoutine(Guarded(&destroyed, &steps)).running());
    EXPECT_EQ(steps, 0);
}

// The weak reference is resolved after the wait, not before it, because the object may vanish
// while the routine is suspended.
Routine TouchesOther(WeakRef<GameObject> other, int* touched) {
    co_await WaitForSeconds(0.15f);
    if (GameObject* o = other.get()) {
        o->SetName("touched");
        ++*touched;
    }
}

// Both routines belong to host, so destroying the panel does not stop its routine; the null check
// does. They resume on the second frame, at 0.2 s, and only "kept" is renamed.
TEST_F(TimersTest, AWeakReferenceTurnsAStepOnAGoneObjectIntoNothing) {
    GameObject& panel = world.CreateObject("panel");
    int touched = 0;
    host->StartRoutine(TouchesOther(panel.Weak(), &touched));
    host->StartRoutine(TouchesOther(world.CreateObject("kept").Weak(), &touched));
    world.Destroy(panel);
    Play(3); // the panel's memory is gone after the first frame
    EXPECT_EQ(touched, 1);
    EXPECT_NE(world.Find("touched"), nullptr);
}

} // namespace

namespace {

TEST_F(TimersTest, DelayedDestroyAndGuardedCallbacksFollowTheirObjects) {
    GameObject& coin = world.CreateObject("Coin");
    world.Destroy(&coin, 0.25f);
    Play(2);
    EXPECT_NE(world.Find("Coin"), nullptr);
    Time::setTimeScale(0.0f); // game time: a paused game keeps it
    Play(5);
    EXPECT_NE(world.Find("Coin"), nullptr);
    Time::setTimeScale(1.0f);
    // Game time goes from 0.2 to 0.3 s and passes the 0.25 s delay; the five paused frames did not
    // count.
    Play(1);
    EXPECT_EQ(world.Find("Coin"), nullptr);

    Host& panel = world.CreateObject("Panel").AddComponent<Host>();
    int calls = 0;
    // The wrapped callback may outlive its component. It does nothing from the moment of Destroy,
    // even before the next frame, so only the first of the three calls counts.
    std::function<void()> onArrival = panel.Guard([&] { ++calls; });
    onArrival();
    world.Destroy(panel.gameObject());
    onArrival();
    Play(1);
    onArrival();
    EXPECT_EQ(calls, 1);
}

} // namespace
