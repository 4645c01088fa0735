#include "engine/physics/CharacterMotor.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace engine;
using Type = PhysicsEvent::Type;

namespace {

constexpr float kDt = 0.02f;

PhysicsCollider* StaticBox(PhysicsWorld& w, glm::vec3 pos, glm::vec3 size, int layer = 0, bool trigger = false) {
    PhysicsCollider* c = w.CreateCollider(PhysicsShape::Box(size));
    c->SetPose({pos});
    c->layer = layer;
    c->isTrigger = trigger;
    return c;
}

struct Ball {
    PhysicsBody* body;
    PhysicsCollider* collider;
};

Ball MakeBall(PhysicsWorld& w, glm::vec3 pos, float radius = 0.25f, float mass = 0.5f) {
    PhysicsBody* b = w.CreateBody();
    b->mass = mass;
    b->position = pos;
    PhysicsCollider* c = w.CreateCollider(PhysicsShape::Sphere(radius), b);
    c->SetPose({pos});
    return {b, c};
}

std::vector<std::string> Describe(const std::vector<PhysicsEvent>& events, const PhysicsCollider* a,
                                  const PhysicsCollider* b) {
    std::vector<std::string> out;
    for (const auto& e : events) {
        const PhysicsCollider* other = e.a == a || e.b == a ? a : (e.a == b || e.b == b ? b : nullptr);
        const std::string who = other == a ? "A" : other == b ? "B" : "?";
        switch (e.type) {
        case Type::TriggerEnter: out.push_back("enter " + who); break;
        case Type::TriggerStay: out.push_back("stay " + who); break;
        case Type::TriggerExit: out.push_back("exit " + who); break;
        default: out.push_back("collision " + who); break;
        }
    }
    return out;
}

} // namespace

TEST(PhysicsTriggers, LeavingOneZoneAndEnteringTheNextInOneStep) {
    PhysicsWorld w;
    w.gravity = glm::vec3(0.0f);
    PhysicsCollider* zoneA = StaticBox(w, {0, 0, 0}, {2, 2, 2}, 0, true);
    PhysicsCollider* zoneB = StaticBox(w, {5, 0, 0}, {2, 2, 2}, 0, true);
    PhysicsBody* dragon = w.CreateBody();
    dragon->isKinematic = true;
    PhysicsCollider* box = w.CreateCollider(PhysicsShape::Box({1, 1, 1}), dragon);
    w.Step(kDt);
    EXPECT_EQ(Describe(w.Events(), zoneA, zoneB), std::vector<std::string>{"enter A"});
    w.Step(kDt);
    EXPECT_EQ(Describe(w.Events(), zoneA, zoneB), std::vector<std::string>{"stay A"});
    dragon->MovePosition({5, 0, 0});
    w.Step(kDt);
    EXPECT_EQ(Describe(w.Events(), zoneA, zoneB), (std::vector<std::string>{"exit A", "enter B"}));
    // Fixed scenery next to a zone never counts, and removing the body ends its stay at once.
    std::vector<PhysicsEvent> ended;
    w.DestroyCollider(box, &ended);
    EXPECT_EQ(Describe(ended, zoneA, zoneB), std::vector<std::string>{"exit B"});
    StaticBox(w, {5, 0, 0}, {1, 1, 1});
    w.Step(kDt);
    EXPECT_TRUE(w.Events().empty());
}

TEST(PhysicsTriggers, FastContinuousBallStillTouchesAThinZone) {
    PhysicsWorld w;
    w.gravity = glm::vec3(0.0f);
    PhysicsCollider* coin = StaticBox(w, {0, 0, 5}, {1, 1, 0.2f}, 0, true);
    Ball ball = MakeBall(w, {0, 0, 0});
    ball.body->detection = PhysicsBody::Detection::Continuous;
    ball.body->velocity = {0, 0, 500}; // 10 units in one step, straight through the coin
    w.Step(kDt);
    ASSERT_EQ(w.Events().size(), 1u);
    EXPECT_EQ(w.Events()[0].type, Type::TriggerEnter);
    EXPECT_TRUE(w.Events()[0].a == coin || w.Events()[0].b == coin);
    w.Step(kDt);
    ASSERT_EQ(w.Events().size(), 1u);
    EXPECT_EQ(w.Events()[0].type, Type::TriggerExit);
}

TEST(PhysicsRaycast, NearestColliderOfTheAskedLayerOnly) {
    PhysicsWorld w;
    PhysicsCollider* nearOther = StaticBox(w, {0, 0, 5}, {2, 2, 2}, 3); // layer 3 in front
    PhysicsCollider* target = StaticBox(w, {0, 0, 10}, {2, 2, 2}, 9); // layer 9 behind it
    StaticBox(w, {0, 0, 20}, {2, 2, 2}, 9); // farther on layer 9
    PhysicsCollider* zone = StaticBox(w, {0, 0, 2}, {2, 2, 1}, 9, true); // a trigger on layer 9
    const glm::vec3 origin(0, 0, 0), dir(0, 0, 1);

    auto any = w.Raycast(origin, dir, 100.0f, 0xFFFFFFFFu, false);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->collider, nearOther);

    auto hit = w.Raycast(origin, dir, 100.0f, 1u << 9, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, target);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 9.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);

    auto withTriggers = w.Raycast(origin, dir, 100.0f, 1u << 9, true);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->collider, zone);

    EXPECT_FALSE(w.Raycast(origin, dir, 8.5f, 1u << 9, false)); // beyond the maximum distance
    EXPECT_FALSE(w.Raycast({0, 0, 10}, dir, 5.0f, 1u << 9, false)); // starting inside it: its own box is not met
    EXPECT_EQ(w.RaycastAll(origin, dir, 100.0f, 1u << 9, true).size(), 3u);
}

TEST(PhysicsRaycast, TurnedBoxesSpheresAndCapsules) {
    PhysicsWorld w;
    PhysicsCollider* turned = w.CreateCollider(PhysicsShape::Box({2, 2, 2}));
    turned->SetPose({{0, 0, 10}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0))});
    auto h = w.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->distance, 10.0f - std::sqrt(2.0f), 1e-3f); // hits the corner of the turned box

    PhysicsWorld w2;
    PhysicsCollider* pill = w2.CreateCollider(PhysicsShape::Capsule(0.5f, 3.0f, 1));
    pill->SetPose({{0, 0, 4}});
    auto top = w2.Raycast({0, 10, 4}, {0, -1, 0});
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->distance, 8.5f, 1e-3f); // top of the cap at y = 1.5
    auto side = w2.Raycast({-5, 0.7f, 4}, {1, 0, 0});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(side->normal.x, -1.0f, 1e-3f);
}

TEST(PhysicsQueries, ClosestPointOnATurnedBox) {
    PhysicsWorld w;
    PhysicsCollider* box = w.CreateCollider(PhysicsShape::Box({2, 2, 4}, {0, 1, 0}));
    box->SetPose({{10, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), {1, 1, 1}});
    // Turned a quarter: its long side (z) now lies along x, from x = 8 to 12; it stands from y = 0 to 2.
    struct Case {
        glm::vec3 p;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {{0, 1, 0}, {8, 1, 0}},
        {{10, 5, 0}, {10, 2, 0}},
        {{20, -3, 7}, {12, 0, 1}},
        {{10, 1, 0.5f}, {10, 1, 0.5f}}, // inside: the point itself
    };
    for (const Case& c : cases) {
        const glm::vec3 got = box->ClosestPoint(c.p);
        EXPECT_NEAR(glm::distance(got, c.expected), 0.0f, 1e-4f) << c.p.x << "," << c.p.y << "," << c.p.z;
    }
}

TEST(PhysicsBodies, FallingBallLandsRestsAndReportsItsImpulseOnce) {
    PhysicsWorld w;
    PhysicsCollider* ground = StaticBox(w, {0, -0.5f, 0}, {20, 1, 20});
    Ball ball = MakeBall(w, {0, 3, 0});
    int enters = 0;
    float impulse = 0.0f;
    glm::vec3 speedBefore(0.0f);
    for (int i = 0; i < 200; ++i) {
        speedBefore = ball.body->velocity;
        w.Step(kDt);
        for (const auto& e : w.Events()) {
            if (e.type == Type::CollisionEnter) {
                ++enters;
                EXPECT_TRUE(e.a == ground || e.b == ground);
                impulse = glm::length(e.impulse);
                EXPECT_NEAR(impulse, 0.5f * std::fabs(speedBefore.y + w.gravity.y * kDt), 0.4f);
            }
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_GT(impulse, 1.5f); // a 3-unit fall of half a kilo lands loud enough for a sound
    EXPECT_NEAR(ball.body->position.y, 0.25f, 0.02f); // resting on top, not sunk in
    EXPECT_NEAR(glm::length(ball.body->velocity), 0.0f, 0.05f);
}

TEST(PhysicsBodies, ContinuousDetectionStopsAFastBallAtAThinWall) {
    for (bool continuous : {false, true}) {
        PhysicsWorld w;
        w.gravity = glm::vec3(0.0f);
        StaticBox(w, {0, 0, 10}, {10, 10, 0.2f});
        Ball ball = MakeBall(w, {0, 0, 0}, 0.2f);
        ball.body->detection = continuous ? PhysicsBody::Detection::Continuous : PhysicsBody::Detection::Discrete;
        ball.body->AddForce({0, 0, 150.0f}, ForceMode::VelocityChange); // 3 units per step
        for (int i = 0; i < 20; ++i) w.Step(kDt);
        if (continuous) {
            EXPECT_LT(ball.body->position.z, 10.0f);
            EXPECT_LE(ball.body->velocity.z, 0.0f);
        } else {
            EXPECT_GT(ball.body->position.z, 10.0f); // what happens without it: straight through
        }
    }
}

TEST(PhysicsBodies, ForceModes) {
    struct Case {
        ForceMode mode;
        float expected;
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kDt},
        {ForceMode::Acceleration, 10.0f * kDt},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        PhysicsWorld w;
        w.gravity = glm::vec3(0.0f);
        Ball ball = MakeBall(w, {0, 0, 0}, 0.5f, 2.0f);
        ball.body->AddForce({10, 0, 0}, c.mode);
        w.Step(kDt);
        EXPECT_NEAR(ball.body->velocity.x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        w.Step(kDt);
        EXPECT_NEAR(ball.body->velocity.x, c.expected, 1e-5f) << "a push counts for one step only";
    }
}

TEST(PhysicsBodies, KinematicFrozenAndIgnoredBodies) {
    PhysicsWorld w;
    StaticBox(w, {0, -0.5f, 0}, {50, 1, 50});
    // Kinematic: no gravity, and it shoves a dynamic ball without being shoved.
    PhysicsBody* pusher = w.CreateBody();
    pusher->isKinematic = true;
    pusher->position = {-2, 0.5f, 0};
    PhysicsCollider* pusherBox = w.CreateCollider(PhysicsShape::Box({1, 1, 1}), pusher);
    pusherBox->SetPose({pusher->position});
    Ball ball = MakeBall(w, {0, 0.25f, 0});
    for (int i = 0; i < 50; ++i) {
        pusher->MovePosition(pusher->position + glm::vec3(0.1f, 0, 0));
        w.Step(kDt);
    }
    EXPECT_NEAR(pusher->position.y, 0.5f, 1e-5f);
    EXPECT_NEAR(pusher->position.x, 3.0f, 1e-4f);
    EXPECT_GT(ball.body->position.x, 3.4f);

    // Frozen height: gravity off in effect, still slides sideways.
    Ball hover = MakeBall(w, {10, 5, 10});
    hover.body->constraints = PhysicsBody::FreezePositionY | PhysicsBody::FreezeRotation;
    hover.body->velocity = {1, 0, 0};
    hover.body->angularVelocity = {0, 3, 0};
    for (int i = 0; i < 50; ++i) w.Step(kDt);
    EXPECT_FLOAT_EQ(hover.body->position.y, 5.0f);
    EXPECT_NEAR(hover.body->position.x, 11.0f, 1e-3f);
    EXPECT_EQ(hover.body->rotation, glm::quat(1, 0, 0, 0));

    // Ignored pair: the ball falls through the dragon's box and reports nothing about it.
    PhysicsCollider* dragonBox = StaticBox(w, {20, 2, 20}, {2, 2, 2});
    Ball thrown = MakeBall(w, {20, 5, 20});
    w.IgnoreCollision(dragonBox, thrown.collider);
    for (int i = 0; i < 60; ++i) {
        w.Step(kDt);
        for (const auto& e : w.Events()) EXPECT_FALSE(e.a == dragonBox || e.b == dragonBox);
    }
    EXPECT_NEAR(thrown.body->position.y, 0.25f, 0.05f);
}

TEST(PhysicsBodies, LayerMatrixLetsLayersPassThrough) {
    PhysicsWorld w;
    PhysicsCollider* floor = StaticBox(w, {0, -0.5f, 0}, {10, 1, 10}, 4);
    Ball ghost = MakeBall(w, {0, 1, 0});
    ghost.collider->layer = 5;
    w.SetLayerCollision(4, 5, false);
    for (int i = 0; i < 50; ++i) w.Step(kDt);
    EXPECT_LT(ghost.body->position.y, -1.0f);
    EXPECT_TRUE(floor->enabled);
}

TEST(CharacterMotor, StandsWalksJumpsAndCrouchesUnderALowCeiling) {
    PhysicsWorld w;
    StaticBox(w, {0, -0.5f, 0}, {100, 1, 100});
    StaticBox(w, {0, 1.6f, 20}, {10, 0.2f, 10}); // a low roof over z 15..25, underside at 1.5
    CharacterMotor m(w, 0.4f, 2.0f);
    m.Place({0, 0.05f, 0}, 0.0f);
    for (int i = 0; i < 10; ++i) {
        m.Move({0, 0, 0}, false, false, kDt);
        w.Step(kDt);
    }
    EXPECT_TRUE(m.IsGrounded());
    EXPECT_NEAR(m.Body().position.y, 0.0f, 0.05f);

    // Walk forward (+z) for a second.
    for (int i = 0; i < 50; ++i) {
        m.Move({0, 0, 1}, false, false, kDt);
        w.Step(kDt);
    }
    EXPECT_NEAR(m.Body().position.z, 4.0f, 0.3f);
    EXPECT_NEAR(m.ForwardAmount(), 1.0f, 1e-3f);

    // Jump: up, then back on the ground.
    m.Move({0, 0, 0}, false, true, kDt);
    w.Step(kDt);
    float peak = 0.0f;
    bool leftGround = false;
    for (int i = 0; i < 100; ++i) {
        m.Move({0, 0, 0}, false, false, kDt);
        w.Step(kDt);
        peak = std::max(peak, m.Body().position.y);
        leftGround = leftGround || !m.IsGrounded();
    }
    EXPECT_TRUE(leftGround);
    EXPECT_GT(peak, 0.8f);
    EXPECT_TRUE(m.IsGrounded());

    // Turning: a wish to the right turns the heading towards +x.
    for (int i = 0; i < 50; ++i) {
        m.Move({1, 0, 0}, false, false, kDt);
        w.Step(kDt);
    }
    EXPECT_GT(m.Forward().x, 0.9f);

    // Crouched under the roof it cannot stand up until it is out again.
    m.Place({0, 0.0f, 17}, 0.0f);
    m.Move({0, 0, 0}, true, false, kDt);
    EXPECT_TRUE(m.IsCrouching());
    for (int i = 0; i < 5; ++i) {
        m.Move({0, 0, 0}, false, false, kDt);
        w.Step(kDt);
    }
    EXPECT_TRUE(m.IsCrouching());
    m.Place({0, 0.0f, 40}, 0.0f);
    m.Move({0, 0, 0}, false, false, kDt);
    EXPECT_FALSE(m.IsCrouching());
}

TEST(PhysicsBodies, PushAtAPointTurnsTheBodyAndFrozenRotationHoldsIt) {
    for (bool frozen : {false, true}) {
        PhysicsWorld w;
        w.gravity = glm::vec3(0.0f);
        Ball bell = MakeBall(w, {0, 0, 0}, 0.5f, 1.0f);
        if (frozen) bell.body->constraints = PhysicsBody::FreezeRotation;
        // Tapped on its right side, pushed forward: moves forward and turns about the up axis.
        bell.body->AddForceAtPosition({0, 0, 3}, {0.5f, 0, 0}, ForceMode::Impulse);
        w.Step(kDt);
        EXPECT_NEAR(bell.body->velocity.z, 3.0f, 1e-4f);
        if (frozen) {
            EXPECT_EQ(bell.body->rotation, glm::quat(1, 0, 0, 0));
        } else {
            EXPECT_LT(bell.body->angularVelocity.y, -1.0f); // right side forward: turns to the left
            EXPECT_NE(bell.body->rotation, glm::quat(1, 0, 0, 0));
        }
    }
}

// The broad phase sorts colliders into grid cells: no pair may be lost or told twice, whether
// the pair shares many cells, sits in a heap of thousands, straddles a cell edge, or one side is
// a collider too large for the grid.
TEST(PhysicsBroadPhase, EveryTouchingPairOnceWhateverTheCells) {
    PhysicsWorld w;
    w.gravity = glm::vec3(0.0f);
    std::vector<PhysicsCollider*> heap;
    for (int i = 0; i < 2000; ++i)
        heap.push_back(StaticBox(w, {0.001f * float(i % 7), 0, 0.001f * float(i % 5)}, {1, 1, 1}, 0, true));
    PhysicsCollider* wide = StaticBox(w, {0, 0, 0}, {400, 1, 400}, 0, true); // beyond the grid's cell limit
    PhysicsCollider* edge = StaticBox(w, {8.0f, 0, 8.0f}, {3, 1, 3}, 0, true); // straddles four cells
    PhysicsBody* walker = w.CreateBody();
    walker->isKinematic = true;
    PhysicsCollider* big = w.CreateCollider(PhysicsShape::Box({9, 1, 9}), walker); // many cells
    PhysicsBody* other = w.CreateBody();
    other->isKinematic = true;
    other->position = {4, 0, 4};
    PhysicsCollider* small = w.CreateCollider(PhysicsShape::Sphere(0.5f), other);
    small->SetPose({other->position});
    w.Step(kDt);
    std::map<std::pair<const PhysicsCollider*, const PhysicsCollider*>, int> enters;
    for (const auto& e : w.Events()) {
        ASSERT_EQ(e.type, Type::TriggerEnter);
        ++enters[std::minmax<const PhysicsCollider*>(e.a, e.b)];
    }
    for (const auto& [pair, count] : enters) EXPECT_EQ(count, 1);
    for (PhysicsCollider* h : heap) EXPECT_EQ(enters.count(std::minmax<const PhysicsCollider*>(h, big)), 1u);
    EXPECT_EQ(enters.count(std::minmax<const PhysicsCollider*>(wide, big)), 1u);
    EXPECT_EQ(enters.count(std::minmax<const PhysicsCollider*>(wide, small)), 1u);
    EXPECT_EQ(enters.count(std::minmax<const PhysicsCollider*>(edge, big)), 0u) << "apart by 2";
    EXPECT_EQ(enters.size(), heap.size() + 2) << "fixed triggers never meet each other";
    // The walker moves onto the edge box: it arrives there, the heap is left.
    walker->MovePosition({8.0f, 0, 8.0f});
    w.Step(kDt);
    int edgeEnters = 0, heapExits = 0;
    for (const auto& e : w.Events()) {
        if (e.type == Type::TriggerEnter && (e.a == edge || e.b == edge)) ++edgeEnters;
        if (e.type == Type::TriggerExit) ++heapExits;
    }
    EXPECT_EQ(edgeEnters, 1);
    EXPECT_EQ(heapExits, 2000);
}

// Scenery keeps its world shape from step to step; moving it, resizing it in place, or a pose that is
// not a number must still be seen by the next step.
TEST(PhysicsTriggers, SceneryThatMovesOrChangesSizeIsSeenByTheNextStep) {
    PhysicsWorld w;
    w.gravity = glm::vec3(0.0f);
    PhysicsCollider* zone = StaticBox(w, {3, 0, 0}, {1, 1, 1}, 0, true);
    PhysicsBody* dragon = w.CreateBody();
    dragon->isKinematic = true;
    w.CreateCollider(PhysicsShape::Box({1, 1, 1}), dragon);
    const auto step = [&] {
        w.Step(kDt);
        return Describe(w.Events(), zone, nullptr);
    };
    using Seen = std::vector<std::string>;
    EXPECT_EQ(step(), Seen{});
    EXPECT_EQ(step(), Seen{}) << "an unchanged zone stays where it was";
    zone->shape.size = {8, 8, 8};
    EXPECT_EQ(step(), Seen{"enter A"}) << "grown in place";
    EXPECT_EQ(step(), Seen{"stay A"});
    zone->SetPose({{100, 0, 0}});
    EXPECT_EQ(step(), Seen{"exit A"}) << "moved away";
    zone->SetPose({{0, 0, 0}});
    EXPECT_EQ(step(), Seen{"enter A"}) << "moved back";
}
