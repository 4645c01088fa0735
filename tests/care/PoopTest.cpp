/*
 * Checks how droppings are cleaned, by a direct tap, by the dragon stepping in, or by a tap
 * through the camera. All three ways end in one cleaning that switches off the collider, removes
 * the position from DragonMemory and pays the trainer, and a dropping that is already cleaned
 * gives nothing more. The age of a dropping matters for the dragon's step, so the fixture puts in
 * a clock that the tests move by hand.
 */
#include "engine/core/Clocks.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/UiRoot.h"
#include "game/care/Poop.h"
#include "game/care/PoopManager.h"
#include "game/core/Layers.h"
#include "game/core/Names.h"
#include "game/core/Tags.h"
#include "game/pet/DragonMemory.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"

using namespace tolvane;

namespace {

// The home scene's droppings container with two droppings, both also in the store.
class PoopTest : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Set before the droppings are created, so that their ages are counted on this clock and
        // not on real time.
        engine::SetWallClock(&clock);
        DragonMemory::SetPoopsPositions(spots);
        engine::GameObject& poops = world.CreateObject(std::string(Names::POOPS));
        manager = &poops.AddComponent<PoopManager>();
        for (const glm::vec3& at : spots) {
            engine::GameObject& o = world.CreateObject(std::string(Names::POOP), &poops.transform());
            o.SetTag(std::string(Tags::POOP));
            o.SetLayer(Layers::COLLECTABLES);
            o.transform().SetPosition(at);
            auto& c = o.AddComponent<engine::SphereCollider>(0.4f);
            c.SetTrigger(true);
            colliders.push_back(&c);
            droppings.push_back(&o.AddComponent<Poop>());
        }
        for (Poop* p : droppings) p->fxDestroyPoop.clear();
    }
    void TearDown() override {
        // The clock is a member of the fixture and is destroyed with it, so the global pointer to
        // it has to be dropped first.
        engine::SetWallClock(nullptr);
        GameFixture::TearDown();
    }
    // Counts in milliseconds: Advance(3000) is three seconds.
    engine::ManualWallClock clock{1'700'000'000'000};
    const std::vector<glm::vec3> spots{{500, 0, 500}, {504, 0, 510}};
    PoopManager* manager = nullptr;
    std::vector<Poop*> droppings;
    std::vector<engine::SphereCollider*> colliders;
};

} // namespace

TEST_F(PoopTest, ATappedDroppingIsCleanedAndPaysOnce) {
    const int32_t exp = PetTrainer::GetTrainerExp();
    ASSERT_TRUE(droppings[0]->DestroyPoop());
    // At once: no collider to hit again, and out of the store even if the game stops now.
    EXPECT_FALSE(colliders[0]->enabled());
    EXPECT_EQ(DragonMemory::GetPoopsPositions(), (std::vector<glm::vec3>{spots[1]}));
    EXPECT_FALSE(droppings[0]->DestroyPoop());
    EXPECT_FALSE(droppings[0]->OnDragonContact());
    // Three attempts pay 25 once, because only the first call did any cleaning.
    EXPECT_EQ(PetTrainer::GetTrainerExp(), exp + 25);
    EXPECT_EQ(StatsMemory::GetStat(Stat::POOPS_CLEANER), 1);
    EXPECT_EQ(DragonMemory::getHealth(), 66.0f); // a tap does not soil the dragon
    // The object goes after its sound; the later store keeps the other dropping.
    for (int i = 0; i < 120; ++i) world.Frame(1.0 / 60.0);
    // Both droppings have the same name, so finding the second one shows that the first has left
    // the world.
    EXPECT_EQ(world.Find(Names::POOP), &droppings[1]->gameObject());
    EXPECT_EQ(DragonMemory::GetPoopsPositions(), (std::vector<glm::vec3>{spots[1]}));
}

TEST_F(PoopTest, SteppingIntoAnOldDroppingCostsHealthOnce) {
    engine::GameObject& dragon = world.CreateObject("Dragon");
    dragon.SetTag(std::string(Tags::DRAGON));
    auto& body = dragon.AddComponent<engine::SphereCollider>(1.0f);
    world.Frame(1.0 / 60.0);
    clock.Advance(3000);
    droppings[1]->OnTriggerEnter(body); // three seconds old: the dragon has just left it
    EXPECT_FALSE(droppings[1]->cleaned());
    EXPECT_EQ(DragonMemory::getHealth(), 66.0f);
    // Now 3 + 2 = 5 seconds old, which is enough to count. The age limit lies above three seconds
    // and no higher than five.
    clock.Advance(2000);
    droppings[1]->OnTriggerEnter(body);
    droppings[1]->OnTriggerEnter(body);
    EXPECT_TRUE(droppings[1]->cleaned());
    // Two entries cost health once: 66 - 10 = 56. Stepping in still pays the same 25 as a tap.
    EXPECT_EQ(DragonMemory::getHealth(), 56.0f);
    EXPECT_EQ(PetTrainer::GetTrainerExp(), 25);
    EXPECT_EQ(StatsMemory::GetStat(Stat::POOPS_CLEANER), 1);
    EXPECT_EQ(DragonMemory::GetPoopsPositions(), (std::vector<glm::vec3>{spots[0]}));
    // Something else walking in changes nothing.
    engine::GameObject& ball = world.CreateObject("Ball");
    auto& ballCollider = ball.AddComponent<engine::SphereCollider>(0.2f);
    // This dropping is just as old as the other, so it is the missing dragon tag, not its age,
    // that keeps it uncleaned.
    droppings[0]->OnTriggerEnter(ballCollider);
    EXPECT_FALSE(droppings[0]->cleaned());
}

TEST_F(PoopTest, ATapThroughTheCameraFindsTheDropping) {
    engine::GameObject& cam = world.CreateObject("Main Camera");
    // Six up and ten back from the first dropping and aimed right at it, so that its position is
    // sure to be in view.
    cam.transform().SetPosition({500, 6, 490});
    cam.transform().LookAt({500, 0, 500});
    auto& camera = cam.AddComponent<engine::CameraComponent>();
    world.Frame(1.0 / 60.0);
    const glm::vec2 canvas = engine::UiRoot::Of(world).Canvas().Size();
    // Projected onto the canvas size, so the point is in the same coordinates as the taps given to
    // TryToHitPoop.
    auto onScreen = camera.WorldToScreenPoint(spots[0], canvas);
    ASSERT_TRUE(onScreen);
    EXPECT_FALSE(manager->TryToHitPoop({5, 5})); // the sky
    EXPECT_TRUE(manager->TryToHitPoop(*onScreen));
    EXPECT_TRUE(droppings[0]->cleaned());
    EXPECT_FALSE(manager->TryToHitPoop(*onScreen)); // its collider is off now
    EXPECT_EQ(PetTrainer::GetTrainerExp(), 25);
}
