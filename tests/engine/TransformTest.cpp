// World/local conversions and angles as the scenes use them.
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Compares component by component, so a failure shows which axis is off. The tolerance is
// absolute, in the unit of the values compared.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Angles are in degrees. For pitch 30, yaw 45 the forward vector is (cos 30 sin 45, -sin 30, cos
// 30 cos 45), about (0.612, -0.5, 0.612); the roll of 10 turns about forward and does not change
// it.
TEST(TransformTest, EulerAnglesRoundTripAndTurnForwardAsExpected) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}},    {{0, 90, 0}, {1, 0, 0}},
        {{0, 180, 0}, {0, 0, -1}}, {{90, 0, 0}, {0, -1, 0}}, // pitching down by 90 looks at the floor
        {{270, 0, 0}, {0, 1, 0}},  {{30, 45, 10}, {0.6123724f, -0.5f, 0.6123724f}},
    };
    for (const Case& c : cases) {
        World w;
        Transform& t = w.CreateObject("t").transform();
        t.SetEulerAngles(c.euler);
        ExpectNear(t.forward(), c.forward);
        // At a pitch of 90 or 270, yaw and roll turn about the same axis, so many angle triples
        // describe one rotation. There only the direction rebuilt from the angles is compared, on
        // the next line.
        if (c.euler.x != 90 && c.euler.x != 270) ExpectNear(t.eulerAngles(), c.euler, 1e-2f);
        ExpectNear(glm::vec3(EulerToQuat(t.eulerAngles()) * glm::vec3(0, 0, 1)), c.forward);
    }
}

// The parent's yaw of 90 maps local z to world x and local x to world -z. The child lies 2 along
// world z from the parent, which the scale of 2 turns into local x = -1.
TEST(TransformTest, ParentingKeepsWorldPlacementOrLocalOnRequest) {
    World w;
    Transform& parent = w.CreateObject("p").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = w.CreateObject("c").transform();
    child.SetPosition({10, 0, 2});

    ASSERT_TRUE(child.SetParent(&parent));
    ExpectNear(child.position(), {10, 0, 2});
    ExpectNear(child.localPosition(), {-1, 0, 0});
    ExpectNear(child.forward(), {0, 0, 1});
    ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    Transform& other = w.CreateObject("o").transform();
    other.SetLocalPosition({0, 0, 1});
    // With false the local position stays (0, 0, 1), so the object moves in the world: 10 + 2 * 1
    // = 12 along x.
    other.SetParent(&parent, false);
    ExpectNear(other.position(), {12, 0, 0});

    EXPECT_FALSE(parent.SetParent(&child)); // no cycles
    EXPECT_EQ(parent.parent(), nullptr);
}

TEST(TransformTest, LookAtPointsForwardAtTheTargetWithUpKeptUp) {
    World w;
    Transform& t = w.CreateObject("cam").transform();
    t.SetPosition({0, 5, -10});
    t.LookAt(glm::vec3(0, 5, 0));
    ExpectNear(t.forward(), {0, 0, 1});
    ExpectNear(t.up(), {0, 1, 0});
    t.LookAt(glm::vec3(10, 5, -10));
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.right(), {0, 0, -1});
    // Forward is now parallel to the up direction, so their cross product is zero and cannot
    // supply a right axis.
    t.LookAt(glm::vec3(0, 20, -10)); // straight up: still a valid rotation
    ExpectNear(t.forward(), {0, 1, 0});
}

} // namespace
