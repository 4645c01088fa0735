// Animators, tweens and agents on scene objects, driven by the world's frame.
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/MemoryStore.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The event sits at the very end of fadeOut, the same moment at which the exit time moves on to
// black. It must still fire before the state is left, or a listener would never hear that the fade
// is done.
const char* kFade = R"({
  "name": "fade",
  "parameters": [{"name": "FadeOut", "kind": "trigger"}, {"name": "FadeIn", "kind": "trigger"}],
  "layers": [{
    "default": "clear",
    "states": [
      {"name": "clear", "length": 1.0, "loop": true},
      {"name": "fadeOut", "length": 1.0, "events": [{"time": 1.0, "function": "OnFadeComplete"}]},
      {"name": "black", "length": 1.0, "loop": true}
    ],
    "transitions": [
      {"from": "*", "to": "fadeOut", "conditions": [{"kind": "trigger", "parameter": "FadeOut"}]},
      {"from": "fadeOut", "to": "black", "exitTime": 1.0}
    ]
  }]
})";

// Dereferences the parse result unchecked, so kFade must stay valid. Each call builds a separate
// controller.
std::shared_ptr<const AnimatorController> Fade() {
    return std::make_shared<const AnimatorController>(*AnimatorController::FromJson(kFade));
}

// A scene changer-like receiver: counts the fade's end.
class FadeListener : public Component, public AnimationEventReceiver {
public:
    int completed = 0;
    // Other function names are ignored, so completed counts only the end of the fade.
    void OnAnimationEvent(std::string_view f) override {
        if (f == "OnFadeComplete") ++completed;
    }
};

// A landing-effect-like hook: notes which object's state it saw leave.
struct LeaveHook : StateMachineHook {
    // Holds plain pointers for comparison only; they keep no object alive.
    std::vector<GameObject*> exits;
    void OnStateExit(AnimatorRuntime& a, const AnimatorStateInfo&) override { exits.push_back(a.Owner()); }
};

// Drives the world with explicit frame times and installs no manual clock. Preferences go to an
// in-memory store, so nothing carries over from test to test.
class SceneAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Also clears the time scale that an earlier test may have left at 0 or 3, and must come
        // before the fixed step is set.
        Time::Reset();
        Time::setFixedDeltaTime(0.02f);
        SetPrefs(&store);
    }
    // Unhooks the global preferences before store, a member of this fixture, is destroyed.
    void TearDown() override { SetPrefs(nullptr); }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    MemoryStore store;
    World world;
};

} // namespace

// Two animators run the same fade at time scale 0, but only the first uses unscaled time. Ninety
// frames of 1/60 s are 1.5 s, enough for the 1 s fade and the step to black.
TEST_F(SceneAnimationTest, FadeOnRealTimeFinishesWhilePausedAndCallsItsObjectOnce) {
    GameObject& changer = world.CreateObject("SceneChanger");
    auto& anim = changer.AddComponent<Animator>(Fade());
    auto& listener = changer.AddComponent<FadeListener>();
    auto hook = std::make_shared<LeaveHook>();
    anim.AddHook(0, "fadeOut", hook);
    GameObject& other = world.CreateObject("other");
    auto& otherAnim = other.AddComponent<Animator>(Fade());

    Time::setTimeScale(0.0f); // a paused game
    anim.SetUnscaledTime(true);
    anim.SetTrigger("FadeOut");
    otherAnim.SetTrigger("FadeOut");
    Frames(90);
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("black"));
    EXPECT_EQ(listener.completed, 1);
    // One entry shows that the exit hook ran once, and for the animator's own object.
    EXPECT_EQ(hook->exits, std::vector<GameObject*>{&changer});
    // The one on game time has not moved on.
    EXPECT_TRUE(otherAnim.GetCurrentAnimatorStateInfo().IsName("fadeOut"));
    // A trigger is taken even with a step of zero length, so the state was entered, but its clock
    // has not moved.
    EXPECT_FLOAT_EQ(otherAnim.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    // Destroying the object mid-fade is quiet.
    otherAnim.SetTrigger("FadeOut");
    Time::setTimeScale(1.0f);
    world.Destroy(other);
    Frames(90);
    EXPECT_EQ(listener.completed, 1);
}

// The fall lasts 0.5 s, or 30 frames: after 20 it is under way, after 40 it is over.
TEST_F(SceneAnimationTest, TweenedGemFallsWithBounceAndEndsExactlyOnItsCell) {
    GameObject& gem = world.CreateObject("gem");
    gem.transform().SetLocalPosition({100, -100, 0});
    int done = 0;
    TweenSettings fall;
    fall.duration = 0.5f;
    fall.ease = Ease::OutBounce;
    fall.onComplete = [&] { ++done; };
    Tweens::Of(world).MoveLocal(gem.transform(), {100, -300, 0}, fall);
    Frames(20);
    EXPECT_LT(gem.transform().localPosition().y, -100.0f);
    Frames(20);
    // An exact comparison: the finished tween has to write the target itself, not a value
    // interpolated close to it.
    EXPECT_EQ(gem.transform().localPosition(), glm::vec3(100, -300, 0));
    EXPECT_EQ(done, 1);
    // A star flying along a curve is dropped with its object.
    GameObject& star = world.CreateObject("star");
    TweenSettings fly;
    fly.duration = 0.8f;
    fly.relative = true;
    fly.onComplete = [&] { ++done; };
    Tweens::Of(world).MoveLocalPath(star.transform(), {{0, 100, 0}, {-200, 300, 0}}, fly);
    // Ten of the 48 frames that 0.8 s takes, so the star is destroyed in mid-flight.
    Frames(10);
    world.Destroy(star);
    Frames(60);
    EXPECT_EQ(done, 1);
    // The finished fall has been removed as well as the dropped flight; neither stays behind in
    // the runner.
    EXPECT_EQ(Tweens::Of(world).runner().Count(), 0u);
}

// The building covers 20 to 40 in x and z, right across the straight line from z = 5 to z = 55.
// Even cutting its corners, the way round is about 18.03 + 20 + 18.03 = 56 long, against 50
// straight through.
TEST_F(SceneAnimationTest, AgentWalksAroundABuildingToItsDestination) {
    GameObject& ground = world.CreateObject("ground");
    auto& surface = ground.AddComponent<NavMeshSurface>();
    surface.areaMin = {0, 0};
    surface.areaSize = {60, 60};
    surface.cellSize = 1.0f;
    surface.agentRadius = 1.0f;
    GameObject& floor = world.CreateObject("floor"); // the terrain slab does not block
    // Its top lies at y = 0, level with the ground on which the agent walks.
    floor.transform().SetPosition({30, -0.5f, 30});
    floor.AddComponent<BoxCollider>(glm::vec3(60, 1, 60));
    GameObject& building = world.CreateObject("building");
    building.transform().SetPosition({30, 2, 30});
    building.AddComponent<BoxCollider>(glm::vec3(20, 4, 20));

    GameObject& dragon = world.CreateObject("dragon");
    dragon.transform().SetPosition({30, 0, 5});
    dragon.AddComponent<BoxCollider>(glm::vec3(3, 3, 3), glm::vec3(0, 1.5f, 0)); // its own body does not block its way
    auto& agent = dragon.AddComponent<NavMeshAgent>();
    agent.speed = 6.0f;
    agent.acceleration = 30.0f;
    agent.stoppingDistance = 0.5f;
    agent.angularSpeed = 720.0f;
    ASSERT_TRUE(agent.Warp({30, 0, 5}));
    ASSERT_TRUE(agent.SetDestination({30, 0, 55}));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
    const float planned = agent.remainingDistance();
    EXPECT_GT(planned, 50.0f + 1.0f); // not through the building
    float t = 0.0f;
    // At speed 6 the walk takes roughly ten seconds. The limit of 30 keeps a stuck agent from
    // hanging the test; the distance check after the loop then fails.
    while (agent.remainingDistance() > 0.5f + 1e-3f && t < 30.0f) {
        world.Frame(1.0 / 60);
        t += 1.0f / 60.0f;
        const glm::vec3 p = dragon.transform().position();
        // Tests the agent's centre against the building's half size of 10 on every frame, so a
        // short cut through a corner is caught as well.
        ASSERT_FALSE(std::fabs(p.x - 30) < 10.0f && std::fabs(p.z - 30) < 10.0f) << "walked into the building";
    }
    // The stopping distance of 0.5 plus a little slack.
    EXPECT_LT(glm::distance(dragon.transform().position(), glm::vec3(30, 0, 55)), 0.6f);
    EXPECT_GT(dragon.transform().forward().z, 0.5f); // facing the way it walked in
    // This spot was under the dragon's own collider from the start. A complete path back shows
    // that the collider left no hole in the walkable area.
    ASSERT_TRUE(agent.SetDestination({30, 0, 5})); // where it stood when the ground was laid out
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
    // Paused game time: agents stand still.
    ASSERT_TRUE(agent.SetDestination({5, 0, 5}));
    Time::setTimeScale(0.0f);
    const glm::vec3 before = dragon.transform().position();
    Frames(30);
    EXPECT_EQ(dragon.transform().position(), before);
    // An unreachable spot inside the building gives a partial path to its edge.
    Time::setTimeScale(1.0f);
    // The request itself is accepted; only the path status tells that the target cannot be
    // reached.
    ASSERT_TRUE(agent.SetDestination({30, 0, 30}));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
}
