/*
 * Drives FeederMeal through a feeding without a scene: Start, AddFood, StartStirring, Spin up to
 * the bell, Ring, Arrive, ConsumeMeal, FinishSummon. Calls made out of turn are answered with
 * false, IGNORED or an empty list, and the tests use those answers to show that a meal is eaten,
 * paid for or refunded once. How much each food fills comes from the FoodsManager table, whose
 * figures are checked first.
 */
#include "game/care/FeederMeal.h"
#include "game/care/FoodsManager.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

FoodDescription Food(Resource r) { return FoodsManager::GetFoodDescription(r); }

// A feeder at the bell with `foods` in the cauldron.
FeederMeal AtBell(std::vector<Resource> foods, DragonStadium stage = DragonStadium::BABY) {
    FeederMeal m;
    m.Start(stage);
    for (Resource r : foods) m.AddFood(Food(r));
    // Takes the number of foods thrown. EnterBell then moves straight on to the bell, with no Spin
    // in between.
    m.StartStirring(int32_t(foods.size()));
    m.EnterBell();
    return m;
}

} // namespace

TEST(FoodsManager, TheNineteenFoods) {
    EXPECT_EQ(FoodsManager::Table().size(), 19u);
    struct Case {
        Resource r;
        const char* icon;
        const char* model;
        int32_t price;
        float kcal;
        float filling;
        // Null where the exact title is not compared; the loop over the whole table still demands
        // that there is one.
        const char* title;
    };
    const Case cases[] = {
        {Resource::APPLE, "icon-apple", "Food-Apple", 15, 50, 0.05f, "resource/apple"},
        {Resource::BEEF_STEAK, "icon-steak", "Food-BeefSteak", 60, 600, 0.35f, "resource/beefSteak"},
        {Resource::DONUTS, "icon-donut", "Food-Donuts", 35, 350, 0.1f, "resource/donut"},
        {Resource::MEAT_WITH_BONE, "icon-meat-with-bone", "Food-Meat_With_Bone", 85, 650, 0.425f, nullptr},
        {Resource::WIENER, "icon-wiener", "Food-Wiener", 55, 170, 0.15f, nullptr},
    };
    for (const Case& c : cases) {
        const FoodDescription d = Food(c.r);
        EXPECT_EQ(d.resource, c.r);
        EXPECT_EQ(d.sprite, c.icon);
        EXPECT_EQ(d.prefabPath, c.model);
        EXPECT_EQ(d.prize, (ResourceRequirement{Resource::COINS, c.price}));
        EXPECT_EQ(d.kcal, c.kcal);
        EXPECT_EQ(d.filling, c.filling);
        if (c.title) {
            EXPECT_EQ(d.title, c.title);
        }
    }
    for (const auto& [r, d] : FoodsManager::Table()) {
        EXPECT_GT(d.prize.quantity, 0) << ResourceName(r);
        EXPECT_FALSE(d.title.empty()) << ResourceName(r);
        EXPECT_TRUE(d.spriteFileName.empty());
    }
    // Asking for something that is no food is allowed and gives an empty description, recognisable
    // by its price of 0.
    for (Resource notFood : {Resource::COINS, Resource::WOOD, Resource::RUNNER_COIN}) {
        const FoodDescription d = Food(notFood);
        EXPECT_EQ(d.prize.quantity, 0);
        EXPECT_TRUE(d.sprite.empty());
        EXPECT_EQ(d.filling, 0.0f);
    }
}

TEST(FeederMeal, ApplesNeededForAFullCauldronByStage) {
    struct Case {
        DragonStadium stage;
        int apples;
    };
    // An apple fills 0.05, so a baby's 20 apples land right on 1.0, and float rounding must not
    // leave the sum just short or a 21st would be needed. An adult gets 0.8 of that from each
    // apple, 0.04, hence 25.
    const Case cases[] = {{DragonStadium::BABY, 20},
                          {DragonStadium::NEWBORN, 20},
                          {DragonStadium::TEEN, 23},
                          {DragonStadium::ADULT, 25},
                          {DragonStadium::ADULT_WITH_EGG, 20}};
    for (const Case& c : cases) {
        FeederMeal m;
        m.Start(c.stage);
        int thrown = 0;
        // The limit of 100 ends the loop with a failed count if the cauldron never gets full.
        while (!m.IsFull() && thrown < 100) {
            ASSERT_TRUE(m.AddFood(Food(Resource::APPLE)));
            ++thrown;
        }
        EXPECT_EQ(thrown, c.apples) << DragonStadiumName(c.stage);
        EXPECT_EQ(m.Kcal(), 50.0f * float(c.apples));
    }
}

TEST(FeederMeal, MeatWithBoneForAnAdult) {
    const std::vector<FoodDescription> two(2, Food(Resource::MEAT_WITH_BONE));
    const std::vector<FoodDescription> three(3, Food(Resource::MEAT_WITH_BONE));
    const float adult = FeederMeal::GetFoodStadiumFactor(DragonStadium::ADULT);
    EXPECT_LT(FeederMeal::Filling(two, adult), 1.0f);
    // Two servings are 2 × 0.425 = 0.85, and an adult counts 0.8 of that: 0.68.
    EXPECT_NEAR(FeederMeal::Filling(two, adult), 0.68f, 1e-6f);
    EXPECT_GE(FeederMeal::Filling(three, adult), 1.0f);
    // Three servings make 1.275 × 0.8 = 1.02. The filling is not cut off at 1, so callers must
    // compare with "at least 1".
    EXPECT_NEAR(FeederMeal::Filling(three, adult), 1.02f, 1e-6f);
}

TEST(FeederMeal, StirringDissolvesFoodsThenLiquidSteamAndBell) {
    FeederMeal m;
    m.Start(DragonStadium::BABY);
    for (int i = 0; i < 4; ++i) m.AddFood(Food(Resource::MEAT_WITH_BONE));
    m.StartStirring(4);
    EXPECT_EQ(m.phase(), FeederMeal::Phase::STIRRING);
    EXPECT_FALSE(m.AddFood(Food(Resource::APPLE))); // the picker is gone while stirring
    // The foods share the first 65 of the spin evenly: 65 / 4 = 16.25.
    EXPECT_EQ(m.CrunchStep(), 16.25f);

    // Walk the progress up as the component would, dissolving models one by one.
    int left = 4;
    std::vector<float> crunchedAt;
    float liquidAt = -1, steamAt = -1, bellAt = -1;
    // Steps of 0.25 are exact in a float, which is why the results below can be compared with ==.
    // The bound of 101 stops the walk if the bell never comes.
    for (float spin = 0.0f; spin <= 101.0f && bellAt < 0; spin += 0.25f) {
        // Spin is told how many models are left before this step, and the caller does the
        // removing. At 32.5 the second model goes, so only the call at 32.75 sees two left and
        // shows the liquid.
        const auto s = m.Spin(spin, left);
        if (s.crunchOldest) {
            crunchedAt.push_back(spin);
            --left;
        }
        if (s.showLiquid && liquidAt < 0) liquidAt = spin;
        if (s.showSteam && steamAt < 0) steamAt = spin;
        if (s.toBell) bellAt = spin;
    }
    EXPECT_EQ(crunchedAt, (std::vector<float>{16.25f, 32.5f, 48.75f, 65.0f}));
    EXPECT_EQ(liquidAt, 32.75f); // the first step after two of four have gone
    // Steam and bell come only once 85 and 100 are passed, not when they are reached, unlike the
    // crunches, which happen exactly on their mark.
    EXPECT_EQ(steamAt, 85.25f);
    EXPECT_EQ(bellAt, 100.25f);
}

TEST(FeederMeal, RingingBeforeTheMealIsReadyDisappointsAndEveryThirdAngers) {
    FeederMeal m;
    EXPECT_FALSE(m.Ring()); // idle: the bell summons nobody
    m.Start(DragonStadium::BABY);
    const FeederMeal::Arrival expected[] = {FeederMeal::Arrival::DISAPPOINTED, FeederMeal::Arrival::DISAPPOINTED,
                                            FeederMeal::Arrival::ANGRY, FeederMeal::Arrival::DISAPPOINTED};
    for (auto e : expected) {
        ASSERT_TRUE(m.Ring());
        // One summon runs at a time: from Ring until FinishSummon further rings are refused, also
        // after the dragon has arrived.
        EXPECT_FALSE(m.Ring()); // already on the way
        EXPECT_EQ(m.Arrive(), e);
        EXPECT_FALSE(m.Ring()); // still sulking
        m.FinishSummon();
        EXPECT_EQ(m.phase(), FeederMeal::Phase::FILLING);
    }
    // The third wrong meal brings the anger and starts the count afresh, so the fourth leaves it
    // at 1.
    EXPECT_EQ(m.wrongMealsCounter(), 1);
}

TEST(FeederMeal, AMealIsEatenAndPaidOnce) {
    FeederMeal m = AtBell({Resource::CAKE, Resource::APPLE});
    EXPECT_TRUE(m.IsMealReady());
    ASSERT_TRUE(m.Ring());
    EXPECT_EQ(m.Arrive(), FeederMeal::Arrival::EAT);
    EXPECT_FALSE(m.Ring()); // a second ring while eating is ignored
    EXPECT_EQ(m.Arrive(), FeederMeal::Arrival::IGNORED);
    // This is the turning point of a meal: the foods are handed over once, and from here a pay-out
    // is owed in place of a refund.
    EXPECT_EQ(m.ConsumeMeal().size(), 2u);
    EXPECT_TRUE(m.ConsumeMeal().empty());
    EXPECT_TRUE(m.PayOutOwed());
    EXPECT_TRUE(m.Stop().empty()); // an eaten meal is never refunded...
    EXPECT_TRUE(m.Settle()); // ...but its pay-out is still owed
    EXPECT_FALSE(m.Settle());
}

TEST(FeederMeal, StoppingRefundsWhatWasNotEaten) {
    // Closing at each point of the flow, with two foods thrown.
    for (int when = 0; when < 5; ++when) {
        FeederMeal m;
        m.Start(DragonStadium::TEEN);
        m.AddFood(Food(Resource::HAMBURGER));
        m.AddFood(Food(Resource::FISH));
        if (when >= 1) m.StartStirring(2);
        if (when >= 2) m.EnterBell();
        if (when >= 3) {
            ASSERT_TRUE(m.Ring());
        }
        if (when >= 4) { // the first steps of eating
            ASSERT_EQ(m.Arrive(), FeederMeal::Arrival::EAT);
        }
        const auto refund = m.Stop();
        // Both foods come back even at step 4, since arriving to eat uses up nothing until
        // ConsumeMeal is called.
        EXPECT_EQ(refund.size(), 2u) << when;
        EXPECT_FALSE(m.PayOutOwed()) << when;
        EXPECT_EQ(m.phase(), FeederMeal::Phase::IDLE);
        EXPECT_EQ(m.summon(), FeederMeal::Summon::NONE);
        // The cancelled eating can no longer consume anything, and a second stop refunds nothing.
        EXPECT_TRUE(m.ConsumeMeal().empty());
        EXPECT_TRUE(m.Stop().empty());
        EXPECT_FALSE(m.IsMealReady());
    }
}

TEST(FeederMeal, ACancelledWalkLetsTheBellSummonAgain) {
    FeederMeal m = AtBell({Resource::CAKE});
    ASSERT_TRUE(m.Ring());
    m.CancelSummon();
    // An arrival that comes after the cancel must do nothing; the meal stays in the cauldron for
    // the next ring.
    EXPECT_EQ(m.Arrive(), FeederMeal::Arrival::IGNORED);
    ASSERT_TRUE(m.Ring());
    EXPECT_EQ(m.Arrive(), FeederMeal::Arrival::EAT);
}

TEST(FeederMeal, AfterAMealTheCauldronFillsAgain) {
    // Three steaks fill 3 × 0.35 = 1.05, so the cauldron is full here and the IsFull check below
    // shows that the meal emptied it.
    FeederMeal m = AtBell({Resource::BEEF_STEAK, Resource::BEEF_STEAK, Resource::BEEF_STEAK});
    m.Ring();
    m.Arrive();
    m.ConsumeMeal();
    m.FinishSummon();
    EXPECT_EQ(m.phase(), FeederMeal::Phase::FILLING);
    EXPECT_FALSE(m.IsFull());
    EXPECT_TRUE(m.AddFood(Food(Resource::APPLE)));
}

TEST(FeederMeal, HungerFillSteps) {
    struct Case {
        float hunger;
        int steps;
    };
    // The steps are 100 less the whole part of the hunger, but at least 15: 30.9 gives 100 - 30 =
    // 70, 84.5 gives 16, and 95 gives 15 instead of 5.
    const Case cases[] = {{0.0f, 100}, {30.0f, 70}, {30.9f, 70}, {85.0f, 15}, {95.0f, 15}, {100.0f, 15}, {84.5f, 16}};
    for (const Case& c : cases) EXPECT_EQ(FeederMeal::HungerFillSteps(c.hunger), c.steps) << c.hunger;
}
