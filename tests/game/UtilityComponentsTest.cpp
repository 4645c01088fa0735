/*
 * Exercises timed coroutines, tap hints, an outside-click dismisser and a random prefab picker
 * inside a scene loaded through the navigation fixture. Each test creates objects, advances the
 * world with Step or StepFor, and then looks at counters or at which objects can still be found.
 * Time is moved on by the tests themselves, so waits are checked from both sides: just before they
 * end and just after.
 */
#include "navigation/NavigationFixture.h"

#include "game/core/CoroutineUtil.h"
#include "game/core/HelperUtils.h"
#include "game/core/OutsideClickPanelDismisser.h"
#include "game/core/PrefabGenerator.h"
#include "game/core/TapHelper.h"
#include "game/core/TimeUtils.h"

using namespace tolvane;

namespace {
// Has no behaviour of its own; the tests need a component on which to start routines.
struct Host : engine::Component {};

// The routine keeps the pointer across its wait, so the counter has to live until the routine has
// finished or the world stops stepping it.
engine::Routine CountAfterRealWait(int* counter, float seconds) {
    co_await CoroutineUtil::WaitForRealSeconds(seconds);
    ++*counter;
}
} // namespace

using UtilityComponents = NavigationFixture;

TEST_F(UtilityComponents, DelayedActionRunsOnGameTimeAndRealWaitIgnoresTheScale) {
    world->LoadSceneNow("GameRegular");
    auto& host = world->CreateObject("host").AddComponent<Host>();
    Step();
    TimeUtils::AccelerateFetchBall();
    EXPECT_EQ(engine::Time::timeScale(), 3.0f);
    int delayed = 0, real = 0;
    host.StartRoutine(CoroutineUtil::MakeDelayedAction([&] { ++delayed; }, 3.0f));
    host.StartRoutine(CountAfterRealWait(&real, 3.0f));
    // At scale 3, 1.05 real seconds are 3.15 game seconds, just past the delay of 3, while the
    // real wait still has 1.95 seconds to go.
    StepFor(1.05);
    EXPECT_EQ(delayed, 1); // three game seconds in one real second
    EXPECT_EQ(real, 0);
    // Brings the real time to 3.05 seconds, so the unscaled wait ends as well.
    StepFor(2.0);
    EXPECT_EQ(real, 1);
    TimeUtils::ResetTimeAccelerations();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    host.StartRoutine(CoroutineUtil::MakeDelayedAction({}, 0.1f)); // no action: nothing to run
    StepFor(0.2);
}

TEST_F(UtilityComponents, SoundPanelsCloseOrGoWhenTheClipEnds) {
    world->LoadSceneNow("GameRegular");
    auto& host = world->CreateObject("host").AddComponent<Host>();
    engine::GameObject& closing = world->CreateObject("closing");
    engine::GameObject& going = world->CreateObject("going");
    int after = 0;
    // With game time stopped, a wait on scaled time would never end, so these panels can finish
    // only if they count real seconds.
    engine::Time::setTimeScale(0.0f);
    host.StartRoutine(CoroutineUtil::PlaySoundAndClose(closing.Weak(), 0.5f, [&] { ++after; }));
    host.StartRoutine(CoroutineUtil::PlaySoundAndDestroy(going.Weak(), 0.5f));
    StepFor(0.4);
    EXPECT_TRUE(closing.activeSelf());
    // The first check came at 0.4 seconds, before the clip's 0.5; this one comes at 0.6, after it.
    StepFor(0.2);
    EXPECT_FALSE(closing.activeSelf());
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world->Find("going", true), nullptr);
}

TEST_F(UtilityComponents, HintsDisappearWhenSwitchedOffAndCountTheirDisplays) {
    world->LoadSceneNow("GameEgg");
    auto& hint = world->CreateObject("hand").AddComponent<TapHelper>();
    hint.helperName = "egg";
    Step();
    ASSERT_NE(world->Find("hand"), nullptr);
    hint.Hide();
    Step();
    EXPECT_EQ(world->Find("hand"), nullptr);
    // The hint lived through more than one step, yet counts as a single display.
    EXPECT_EQ(HelperUtils::GetDisplays("egg"), 1);

    HelperUtils::ToggleHelpers();
    // This hint is created after the toggle, so it has to remove itself within its first step.
    world->CreateObject("hand2").AddComponent<TapHelper>().helperName = "egg";
    Step();
    EXPECT_EQ(world->Find("hand2"), nullptr);
}

TEST_F(UtilityComponents, OutsideTapDismissesOnceAndPrefabGeneratorKeepsOneChild) {
    world->LoadSceneNow("GameRegular");
    auto& catcher = world->CreateObject("catcher").AddComponent<OutsideClickPanelDismisser>();
    int dismissed = 0;
    catcher.onPanelDismiss = [&] { ++dismissed; };
    catcher.HandleOutsideClick();
    // The callback and the removal are checked after a step, which gives the destroyed object time
    // to leave the world.
    Step();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(world->Find("catcher"), nullptr);

    engine::Templates::Register("rock", [](engine::GameObject&) {});
    engine::Templates::Register("bush", [](engine::GameObject&) {});
    engine::GameObject& spot = world->CreateObject("spot");
    // A child that is there beforehand shows that the generator replaces what it finds: if it
    // merely added its pick, two children would be left.
    world->CreateObject("old", &spot.transform());
    auto& generator = spot.AddComponent<PrefabGenerator>();
    generator.prefabs = {"rock", "bush"};
    // The seed is set before the first step, so the pick is repeatable; the check still accepts
    // either prefab and doesn't depend on the random sequence.
    generator.Seed(3);
    Step();
    std::vector<std::string> kids;
    // A destroyed child can still be listed under its parent, so those already marked are left out
    // of the count.
    for (engine::Transform* c : spot.transform().children())
        if (!c->gameObject().destroyed()) kids.push_back(c->gameObject().name());
    ASSERT_EQ(kids.size(), 1u);
    EXPECT_TRUE(kids[0] == "rock(Clone)" || kids[0] == "bush(Clone)") << kids[0];
}
