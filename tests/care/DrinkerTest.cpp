#include "engine/physics/BoxCollider.h"
#include "game/care/Drinker.h"
#include "game/pet/DrinkerEntrance.h"
#include "game/core/Tags.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonMover.h"
#include "support/GameFixture.h"

using namespace tolvane;

namespace {

// A dragon with a mover, and the water's edge with its entrance and drinker.
class DrinkerTest : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::GameObject& d = world.CreateObject("Dragon");
        d.SetTag(std::string(Tags::DRAGON));
        d.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
        mover = &d.AddComponent<DragonMover>();
        // The walk is driven by hand here: no animator, no steps.
        mover->SetEnabled(false);
        dragon = &d;
        engine::GameObject& water = world.CreateObject("DrinkingSpot");
        entrance = &water.AddComponent<DrinkerEntrance>();
        drinker = &water.AddComponent<Drinker>();
        drinker->entrance = entrance;
        drinker->destinationPoint = {10, 0, 0};
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
    }
    engine::GameObject* dragon = nullptr;
    DragonMover* mover = nullptr;
    DrinkerEntrance* entrance = nullptr;
    Drinker* drinker = nullptr;
};

} // namespace

TEST_F(DrinkerTest, ADrinkGivesALittleHungerAndEnergy) {
    DragonMemory::SetHunger(33.0f);
    DragonMemory::SetEnergy(18.5f);
    drinker->Drink();
    EXPECT_TRUE(mover->goToDestination);
    EXPECT_TRUE(mover->rangeCondition(drinker->destinationPoint)); // still 10 away
    dragon->transform().SetPosition({9.5f, 0, 0.3f});
    EXPECT_FALSE(mover->rangeCondition(drinker->destinationPoint));
    auto arrive = mover->action;
    mover->Cancel(); // the mover ends its walk and then runs the arrival
    arrive();
    Frames(3 * 60);
    EXPECT_FLOAT_EQ(DragonMemory::getHunger(), 35.0f);
    EXPECT_FLOAT_EQ(DragonMemory::getEnergy(), 20.5f);
    EXPECT_FALSE(drinker->drinking());
}

TEST_F(DrinkerTest, ADrinkWalkTakenOverByAnotherCommandBringsTheButtonBack) {
    drinker->Drink();
    Frames(2);
    EXPECT_TRUE(drinker->walking());
    // The player sends the dragon elsewhere before it reaches the water.
    mover->SetDestinationPoint({-5, 0, -5}, {-6, 0, -6});
    Frames(1);
    EXPECT_FALSE(drinker->walking());
    // A new drink can start.
    drinker->Drink();
    EXPECT_TRUE(drinker->walking());
    mover->Cancel();
    Frames(1);
    EXPECT_FALSE(drinker->walking());
}
