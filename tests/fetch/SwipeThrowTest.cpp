/*
 * Tests throwing a ball by swiping. The first tests feed SwipeThrow with positions and times and
 * check the velocity, the curve detection and the wind it works out. The last one runs a
 * ThrowBallController in a world: it waits for a ball to appear, drags it down and then up, and
 * waits for the next ball. A drag has to go through Press, DragTo and Release in that order, with
 * times that increase.
 */
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/minigames/fetch/Ball.h"
#include "game/minigames/fetch/SwipeThrow.h"
#include "game/minigames/fetch/ThrowBallController.h"
#include "support/GameFixture.h"

#include <cmath>

using namespace tolvane;

namespace {

// A flick upwards throws with half its sideways and upward speed and its whole run forward; one not
// raised, or hardly moved, goes back to rest.
TEST(SwipeThrowTest, ReleaseVelocity) {
    // For the first case the run is (0.2, 0.4) in 0.1 seconds, a velocity of (2, 4). Half of it
    // gives 1 and 2, and its length, the root of 20, gives 4.4721 forward. In the fast case 9 /
    // 0.1 = 90, so both 45 upwards and 90 forward are cut to 20.
    const struct {
        const char* what;
        glm::vec3 end;
        float dt;
        bool throws;
        glm::vec3 velocity;
    } cases[] = {
        {"up and right", {0.2f, 0.4f, 0}, 0.1f, true, {1.0f, 2.0f, 4.4721f}},
        {"fast: clamped", {0.0f, 9.0f, 0}, 0.1f, true, {0.0f, 20.0f, 20.0f}},
        {"down", {0.0f, -0.4f, 0}, 0.1f, false, {}},
        {"hardly moved", {0.0f, 0.01f, 0}, 0.1f, false, {}},
    };
    for (const auto& c : cases) {
        SwipeThrow swipe;
        // The three recorded points sink slightly before the release. The end at 0.01 is 0.11
        // above the last of them but only 0.01 above the first, and it does not count as a throw.
        swipe.Begin();
        swipe.Record({0, 0, 0}, 0.0f);
        swipe.Record({0.0f, -0.05f, 0}, 0.01f);
        swipe.Record({0.0f, -0.1f, 0}, 0.02f);
        // Measured from the entry two before the end (the first).
        const auto v = swipe.Release(c.end, c.dt);
        ASSERT_EQ(v.has_value(), c.throws) << c.what;
        // A refused release has no velocity to compare, so the empty vectors in the table are
        // never read.
        if (!v) continue;
        EXPECT_NEAR(v->x, c.velocity.x, 1e-3f) << c.what;
        EXPECT_NEAR(v->y, c.velocity.y, 1e-3f) << c.what;
        EXPECT_NEAR(v->z, c.velocity.z, 1e-3f) << c.what;
    }
}

TEST(SwipeThrowTest, KeepsFiveRecentStepsAndCountsCircles) {
    SwipeThrow swipe;
    swipe.Begin();
    // The points go round a unit circle by half a radian at a time, 19.5 radians or about three
    // turns in all. Neighbours are about 0.49 apart, far more than the 0.001 of the extra point
    // below.
    for (int i = 0; i < 40; ++i) {
        const float a = float(i) * 0.5f;
        swipe.Record({std::cos(a), std::sin(a), 0}, float(i) * 0.02f);
    }
    swipe.Record(swipe.samples.back().position + glm::vec3(0.001f, 0, 0), 1.0f); // too small a step
    EXPECT_EQ(swipe.samples.size(), SwipeThrow::MAX_POSITIONS);
    EXPECT_TRUE(swipe.IsCurve());
    // Only the size of the factor is fixed here. Its sign is left open, so the test does not
    // depend on which way round the circle was drawn.
    EXPECT_FLOAT_EQ(std::abs(swipe.CurveFactor()), SwipeThrow::CURVE);
    EXPECT_FLOAT_EQ(SwipeThrow::Wind(0.0f), 1.0f);
    // From 1 at 0 to 13.5 at 0.25 is a slope of 50, which would give 151 at 3.0. The 26 below
    // shows that the wind is capped.
    EXPECT_FLOAT_EQ(SwipeThrow::Wind(0.25f), 13.5f);
    EXPECT_FLOAT_EQ(SwipeThrow::Wind(3.0f), 26.0f);
}

class ThrowBallControllerTest : public test::GameFixture {};

TEST_F(ThrowBallControllerTest, SpawnsThrowsAndSpawnsAgain) {
    // The controller creates its balls by template name, so the template must be registered before
    // the first one is due.
    engine::Templates::Register("test/swipeBall", [](engine::GameObject& r) {
        r.AddComponent<engine::SphereCollider>(0.3f);
        r.AddComponent<engine::Rigidbody>();
        r.AddComponent<Ball>();
    });
    engine::GameObject& holder = world.CreateObject("Thrower");
    auto& thrower = holder.AddComponent<ThrowBallController>();
    thrower.ballPrefab = "test/swipeBall";
    // 170 frames are 2.83 seconds and the 20 after them bring it to 3.17, so the first ball
    // appears about three seconds after the start.
    for (int i = 0; i < 170; ++i) world.Frame(1.0 / 60.0);
    EXPECT_EQ(thrower.ball(), nullptr);
    for (int i = 0; i < 20; ++i) world.Frame(1.0 / 60.0);
    engine::GameObject* first = thrower.ball();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ThrowBallController::instance, &thrower);
    // The collider stays off while the ball waits, and the throw switches it on.
    EXPECT_FALSE(first->GetComponent<engine::Collider>()->enabled());
    // A drag down goes back to rest.
    thrower.Press();
    thrower.DragTo(thrower.restPosition + glm::vec3(0, -0.3f, 0), 0.1f);
    thrower.DragTo(thrower.restPosition + glm::vec3(0, -0.6f, 0), 0.2f);
    thrower.Release(0.3f);
    // Half a second is enough for the ball to come back to within 0.06 of its resting height.
    for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60.0);
    EXPECT_NEAR(first->transform().position().y, thrower.restPosition.y, 0.06f);
    EXPECT_FALSE(first->GetComponent<Ball>()->thrown);
    // A flick up throws it: collider on, and another ball three seconds later.
    const float t0 = float(engine::Time::time());
    thrower.Press();
    thrower.DragTo(thrower.restPosition + glm::vec3(0, 0.2f, 0), t0 + 0.1f);
    thrower.DragTo(thrower.restPosition + glm::vec3(0, 0.5f, 0), t0 + 0.2f);
    thrower.Release(t0 + 0.25f);
    EXPECT_TRUE(first->GetComponent<Ball>()->thrown);
    EXPECT_TRUE(first->GetComponent<engine::Collider>()->enabled());
    for (int i = 0; i < 190; ++i) world.Frame(1.0 / 60.0);
    EXPECT_NE(thrower.ball(), nullptr);
    EXPECT_FALSE(thrower.ball()->GetComponent<Ball>()->thrown);
}

} // namespace
