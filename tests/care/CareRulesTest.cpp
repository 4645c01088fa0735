/*
 * Checks rules for drinking and droppings: how many fill steps a drink gives, when a dropping can
 * be stepped in, and how a cleaned one leaves the stored list.
 */
#include "game/care/DrinkingFill.h"
#include "game/care/PoopRules.h"
#include "game/pet/DragonMemory.h"
#include "support/StoreFixture.h"

using namespace tolvane;

// The cases fit a count of whole numbers i from the floor of the value, while i is below value + 5
// and below a cap of 35 for hunger or 20 for energy. So 10.25 gives 10 to 15, six steps, and 33
// gives two.
TEST(DrinkingFill, StepsForHungerAndEnergy) {
    struct Case {
        float value;
        int hungerSteps;
        int energySteps;
    };
    const Case cases[] = {
        {33.0f, 2, 0}, // hunger to 35
        {18.5f, 6, 2}, // energy 18.5 -> 20.5 (i = 18 and 19); hunger would take 6 (a fraction)
        {80.0f, 0, 0}, // water is no meal
        {0.0f, 5, 5},  {10.25f, 6, 6}, {30.0f, 5, 0}, {35.0f, 0, 0}, {19.0f, 5, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrinkingFill::HungerSteps(c.value), c.hungerSteps) << c.value;
        EXPECT_EQ(DrinkingFill::EnergySteps(c.value), c.energySteps) << c.value;
    }
}

using PoopRulesTest = StoreFixture;

// The limit is inclusive: 5000 ms after the first time is enough, 4999 ms is not.
TEST_F(PoopRulesTest, StepInOnlyAfterFiveSeconds) {
    EXPECT_FALSE(PoopRules::CanBeSteppedIn(1000, 3000));
    EXPECT_FALSE(PoopRules::CanBeSteppedIn(1000, 5999));
    EXPECT_TRUE(PoopRules::CanBeSteppedIn(1000, 6000));
}

TEST_F(PoopRulesTest, ACleanedDroppingLeavesTheStoreAtOnce) {
    const std::vector<glm::vec3> poops{{500, 0, 500}, {501, 0, 502}, {500, 0, 500}};
    DragonMemory::SetPoopsPositions(poops);
    // Positions match with a small tolerance, 501.004 against 501 here, and the remaining ones
    // keep their order.
    EXPECT_TRUE(PoopRules::ForgetStoredPoop({501.004f, 0, 502}));
    EXPECT_EQ(DragonMemory::GetPoopsPositions(), (std::vector<glm::vec3>{{500, 0, 500}, {500, 0, 500}}));
    EXPECT_FALSE(PoopRules::ForgetStoredPoop({510, 0, 510}));
    // Two droppings on one spot go one at a time; the last one removes the key.
    EXPECT_TRUE(PoopRules::ForgetStoredPoop({500, 0, 500}));
    EXPECT_EQ(DragonMemory::GetPoopsPositions().size(), 1u);
    EXPECT_TRUE(PoopRules::ForgetStoredPoop({500, 0, 500}));
    EXPECT_TRUE(DragonMemory::GetPoopsPositions().empty());
    EXPECT_FALSE(PoopRules::ForgetStoredPoop({500, 0, 500}));
}
