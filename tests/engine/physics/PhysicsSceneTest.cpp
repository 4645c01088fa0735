// The physics as scene code sees it: components on objects, callbacks after the fixed step, queries by tag.
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/ThirdPersonCharacter.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/store/MemoryStore.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Notes every contact callback with the other object's name, and what FixedUpdate ran before it.
class ContactProbe : public Component {
public:
    float lastImpulse = 0.0f;
    std::function<void()> onEnter;
    void FixedUpdate() override { g_log.push_back(gameObject().name() + ".FixedUpdate"); }
    void OnTriggerEnter(Collider& other) override {
        Note("TriggerEnter", other);
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        lastImpulse = glm::length(c.impulse);
        g_log.push_back(gameObject().name() + ".CollisionEnter " + c.gameObject->name());
    }

private:
    void Note(const char* what, Collider& other) {
        g_log.push_back(gameObject().name() + "." + what + " " + other.gameObject().name());
    }
};

class PhysicsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        Time::Reset();
        Time::setFixedDeltaTime(0.02f);
        SetPrefs(&store);
    }
    void TearDown() override { SetPrefs(nullptr); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02);
    }
    std::vector<std::string> Without(const std::string& word) const {
        std::vector<std::string> out;
        for (const auto& e : g_log)
            if (e.find(word) == std::string::npos) out.push_back(e);
        return out;
    }
    MemoryStore store;
    World world;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(PhysicsSceneTest, AreaEntranceSeesTheDragonComeAndGoAfterFixedUpdate) {
    GameObject& zone = world.CreateObject("zone");
    zone.transform().SetPosition({0, 0, 0});
    zone.AddComponent<BoxCollider>(glm::vec3(4, 2, 4)).SetTrigger(true);
    zone.AddComponent<ContactProbe>();
    GameObject& dragon = world.CreateObject("dragon");
    dragon.transform().SetPosition({10, 0, 0});
    dragon.AddComponent<BoxCollider>(glm::vec3(1, 1, 1));
    dragon.AddComponent<Rigidbody>().SetKinematic(true);
    Frames(1);
    EXPECT_TRUE(Without("FixedUpdate").empty());
    g_log.clear();
    dragon.transform().SetPosition({0.5f, 0, 0}); // walked in (moved by its mover)
    Frames(1);
    EXPECT_EQ(g_log, (Log{"zone.FixedUpdate", "zone.TriggerEnter dragon"}));
    g_log.clear();
    dragon.transform().SetPosition({20, 0, 0});
    Frames(1);
    EXPECT_EQ(Without("FixedUpdate"), (Log{"zone.TriggerExit dragon"}));
    g_log.clear();
    // Destroyed while inside: the zone still hears that it left.
    dragon.transform().SetPosition({0, 0, 0});
    Frames(1);
    world.Destroy(dragon);
    Frames(1);
    EXPECT_EQ(Without("FixedUpdate"), (Log{"zone.TriggerEnter dragon", "zone.TriggerExit dragon"}));
}

TEST_F(PhysicsSceneTest, ThrownBallLandsOnTerrainWithItsImpulseAndIgnoresTheDragon) {
    GameObject& terrain = world.CreateObject("terrain");
    terrain.SetTag("terrain");
    terrain.transform().SetPosition({0, -0.5f, 0});
    terrain.AddComponent<BoxCollider>(glm::vec3(100, 1, 100));
    GameObject& dragon = world.CreateObject("dragon");
    dragon.transform().SetPosition({0, 1.5f, 0});
    auto& dragonBox = dragon.AddComponent<BoxCollider>(glm::vec3(2, 3, 2));
    GameObject& ball = world.CreateObject("FetchingBall");
    ball.transform().SetPosition({0, 6, 0});
    auto& ballCollider = ball.AddComponent<SphereCollider>(0.25f);
    auto& probe = ball.AddComponent<ContactProbe>();
    Physics::IgnoreCollision(ballCollider, dragonBox);
    Frames(5);
    EXPECT_FLOAT_EQ(ball.transform().position().y, 6.0f); // no rigid body yet: it hovers
    auto& body = ball.AddComponent<Rigidbody>(); // added at run time, as the throw does
    body.SetMass(0.5f);
    body.SetCollisionDetection(PhysicsBody::Detection::Continuous);
    Frames(100);
    EXPECT_EQ(Without("FixedUpdate"), (Log{"FetchingBall.CollisionEnter terrain"}));
    EXPECT_GT(probe.lastImpulse, 1.5f);
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.05f);
    // A switched-off ball neither falls nor is moved; switched on again it carries on.
    ball.transform().SetPosition({0, 3, 0});
    ball.SetActive(false);
    Frames(20);
    EXPECT_FLOAT_EQ(ball.transform().position().y, 3.0f);
    ball.SetActive(true);
    Frames(60);
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.05f);
    // Removing the body (the dragon grabs the ball) leaves it where it is.
    world.Destroy(&body);
    Frames(1);
    ball.transform().SetPosition({0, 10, 0});
    Frames(10);
    EXPECT_FLOAT_EQ(ball.transform().position().y, 10.0f);
}

TEST_F(PhysicsSceneTest, TapRaysFindTheTaggedObjectAndTheTerrainPointSeparately) {
    constexpr int kTerrainLayer = 9;
    GameObject& terrain = world.CreateObject("terrain");
    terrain.SetLayer(kTerrainLayer);
    terrain.transform().SetPosition({0, -0.5f, 0});
    terrain.AddComponent<BoxCollider>(glm::vec3(200, 1, 200));
    GameObject& house = world.CreateObject("house");
    house.SetTag("Building");
    house.transform().SetPosition({0, 2, 10});
    house.AddComponent<BoxCollider>(glm::vec3(4, 4, 4));

    Camera cam;
    cam.LookAt({0, 20, -20}, {0, 0, 10});
    const glm::vec2 viewport(800, 600);
    const glm::vec2 centre(400, 300);
    auto first = Physics::RaycastFromScreen(world, cam, centre, viewport, 200.0f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->tag(), "Building");
    auto ground = Physics::RaycastFromScreen(world, cam, centre, viewport, 200.0f, Physics::LayerBit(kTerrainLayer));
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->gameObject, &terrain);
    EXPECT_NEAR(ground->point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(ground->point.z, 10.0f, 0.05f);
    // Moved this frame: queries see objects where they stand now, not at the last step.
    house.transform().SetPosition({50, 2, 10});
    auto after = Physics::RaycastFromScreen(world, cam, centre, viewport, 200.0f);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->gameObject, &terrain);
    EXPECT_FALSE(Physics::RaycastFromScreen(world, cam, centre, viewport, 5.0f));
}

TEST_F(PhysicsSceneTest, CharacterWalksOnGroundAndFliesWithGravityOffAndHeightFrozen) {
    GameObject& ground = world.CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>(glm::vec3(200, 1, 200));
    GameObject& dragon = world.CreateObject("dragon");
    dragon.transform().SetPosition({0, 0.02f, 0});
    auto& controller = dragon.AddComponent<ThirdPersonCharacter>();
    struct Driver : Component {
        ThirdPersonCharacter* c = nullptr;
        glm::vec3 wish{0, 0, 1};
        void FixedUpdate() override { c->Move(wish, false, false); }
    };
    dragon.AddComponent<Driver>().c = &controller;
    Frames(50);
    EXPECT_TRUE(controller.isGrounded());
    EXPECT_NEAR(dragon.transform().position().z, 4.0f, 0.4f);
    EXPECT_NEAR(dragon.transform().position().y, 0.0f, 0.05f);
    EXPECT_NEAR(controller.forwardAmount(), 1.0f, 1e-3f);
    // Taking off: gravity off, the height frozen; the flying code moves it up directly.
    auto* body = dragon.GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(PhysicsBody::FreezePositionY | PhysicsBody::FreezeRotation);
    dragon.transform().SetPosition(dragon.transform().position() + glm::vec3(0, 5, 0));
    const float flightHeight = dragon.transform().position().y;
    Frames(50);
    EXPECT_FLOAT_EQ(dragon.transform().position().y, flightHeight);
    EXPECT_GT(dragon.transform().position().z, 7.0f); // still flying forward
    EXPECT_FALSE(controller.isGrounded());
    body->SetUseGravity(true);
    body->SetConstraints(PhysicsBody::FreezeRotation);
    Frames(100);
    EXPECT_TRUE(controller.isGrounded());
}

namespace {

// The runner's side: counts what its controller ran into, with the contact point.
class HitProbe : public Component, public ControllerHitReceiver {
public:
    std::vector<std::string> hits;
    std::vector<glm::vec3> points;
    void OnControllerColliderHit(const ControllerColliderHit& h) override {
        hits.push_back(h.gameObject->tag());
        points.push_back(h.point);
    }
};

} // namespace

TEST_F(PhysicsSceneTest, RunnerControllerStandsSlidesHitsObstaclesAndPassesCoins) {
    GameObject& floor = world.CreateObject("floor");
    floor.SetTag("ground");
    floor.transform().SetPosition({0, -0.5f, 50});
    floor.AddComponent<BoxCollider>(glm::vec3(10, 1, 100));
    GameObject& coin = world.CreateObject("coin");
    coin.SetTag("RunnerCoin");
    coin.transform().SetPosition({0, 1, 5});
    coin.AddComponent<BoxCollider>(glm::vec3(1, 1, 1)).SetTrigger(true);
    coin.AddComponent<ContactProbe>();
    GameObject& wall = world.CreateObject("wall");
    wall.SetTag("RunnerObstacle");
    wall.transform().SetPosition({0, 1, 12});
    wall.AddComponent<BoxCollider>(glm::vec3(10, 2, 1));

    GameObject& runner = world.CreateObject("runner");
    runner.transform().SetPosition({0, 0.5f, 0});
    auto& controller = runner.AddComponent<CharacterController>();
    auto& probe = runner.AddComponent<HitProbe>();
    // Falls onto the floor and stands there.
    for (int i = 0; i < 30; ++i) {
        controller.Move({0, -0.3f, 0});
        world.Frame(0.02);
    }
    EXPECT_TRUE(controller.isGrounded());
    EXPECT_NEAR(runner.transform().position().y, 0.0f, 0.03f);
    probe.hits.clear();
    probe.points.clear();
    // Runs forward through the coin (a trigger) and into the wall, which stops it in front.
    for (int i = 0; i < 60; ++i) {
        controller.Move({0, -0.05f, 0.3f});
        world.Frame(0.02);
    }
    EXPECT_NEAR(runner.transform().position().z, 12.0f - 0.5f - 0.5f, 0.05f);
    EXPECT_TRUE(controller.isGrounded());
    EXPECT_TRUE(controller.collisionFlags() & CapsuleMover::Sides);
    const auto it = std::find(probe.hits.begin(), probe.hits.end(), "RunnerObstacle");
    ASSERT_NE(it, probe.hits.end());
    const glm::vec3 point = probe.points[static_cast<size_t>(it - probe.hits.begin())];
    EXPECT_GT(point.z, runner.transform().position().z + controller.radius - 0.05f); // a hit ahead
    EXPECT_EQ(std::count(probe.hits.begin(), probe.hits.end(), "RunnerCoin"), 0); // triggers are not solids
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "coin.TriggerEnter runner"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "coin.TriggerExit runner"), 1);
    // Against the wall at a slant it slides along instead of stopping.
    const float x0 = runner.transform().position().x;
    for (int i = 0; i < 10; ++i) controller.Move({0.2f, -0.05f, 0.2f});
    EXPECT_GT(runner.transform().position().x, x0 + 1.5f);
    EXPECT_NEAR(runner.transform().position().z, 11.0f, 0.05f);
}

// A ball picked up loses its rigid body while other components sit after it on the object: the body's
// colliders become fixed solids of the object, and nothing is read from a half-rebuilt component list.
TEST_F(PhysicsSceneTest, RemovingABodyBeforeOtherComponentsKeepsTheObjectWhole) {
    GameObject& ball = world.CreateObject("Ball");
    ball.AddComponent<SphereCollider>(0.5f);
    auto& body = ball.AddComponent<Rigidbody>();
    auto& probe = ball.AddComponent<ContactProbe>();
    Frames(1);
    world.Destroy(&body);
    Frames(2);
    EXPECT_EQ(ball.GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(ball.GetComponent<ContactProbe>(), &probe);
    EXPECT_TRUE(Physics::Raycast(world, glm::vec3(0, 5, 0), glm::vec3(0, -1, 0)).has_value());
}

TEST_F(PhysicsSceneTest, ACallbackThatSwitchesAColliderOffStillLetsEveryoneHearTheirEvents) {
    // The dragon stands in a big zone and walks onto a coin whose first listener switches the zone off:
    // the dragon hears that it left the zone in the middle of the coin's callbacks, and the coin's
    // second listener and the dragon still hear the coin.
    GameObject& zone = world.CreateObject("zone");
    auto& zoneBox = zone.AddComponent<BoxCollider>(glm::vec3(40, 4, 40));
    zoneBox.SetTrigger(true);
    zone.AddComponent<ContactProbe>();
    GameObject& coin = world.CreateObject("coin");
    coin.transform().SetPosition({5, 0, 0});
    coin.AddComponent<BoxCollider>(glm::vec3(1, 1, 1)).SetTrigger(true);
    coin.AddComponent<ContactProbe>().onEnter = [&] { zoneBox.SetEnabled(false); };
    coin.AddComponent<ContactProbe>();
    GameObject& dragon = world.CreateObject("dragon");
    dragon.AddComponent<BoxCollider>(glm::vec3(1, 1, 1));
    dragon.AddComponent<Rigidbody>().SetKinematic(true);
    dragon.AddComponent<ContactProbe>();
    for (int round = 0; round < 2; ++round) { // the second time over buffers kept from the first
        dragon.transform().SetPosition({-5, 0, 0});
        zoneBox.SetEnabled(true);
        Frames(2);
        g_log.clear();
        dragon.transform().SetPosition({5, 0, 0});
        Frames(1);
        Log heard;
        for (const std::string& e : Without("FixedUpdate"))
            if (e.find("Stay") == std::string::npos) heard.push_back(e);
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, (Log{"coin.TriggerEnter dragon", "coin.TriggerEnter dragon", "dragon.TriggerEnter coin",
                              "dragon.TriggerExit zone"}))
            << "round " << round;
        dragon.transform().SetPosition({-5, 0, 0});
        Frames(2);
    }
}
