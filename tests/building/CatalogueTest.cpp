/*
 * Checks the building catalogue and the arithmetic built on it, with tables of cases run through
 * loops. The first tests look up configurations by kind and compare them with expected rows; the
 * later ones feed the requirements of such a configuration, or plain numbers, to the helpers for
 * scaling, instant completion, remaining time, gauge and model choice. Times to build are in
 * seconds, while clock readings and production times are in milliseconds. The tests run on an
 * English game fixture, and one of them switches the language while it runs.
 */
#include "game/building/BuildableItemsConfig.h"
#include "game/building/BuildableItemsUtil.h"

#include "support/EnglishGameFixture.h"

#include <vector>

namespace tolvane {
namespace {

using R = Resource;
using Catalogue = test::EnglishGameFixture;
using Price = std::vector<ResourceRequirement>;

// Copies the price into a vector so that it can be compared as a whole, order included. The two
// iterators come from two calls of Resources(), so both calls must expose the same storage.
Price PriceOf(const BuildableItemConfig& c) {
    return {c.requirements.Resources().begin(), c.requirements.Resources().end()};
}

// Walks a table of kinds and compares the configuration field by field. A change of balance in the
// catalogue has to be repeated here.
TEST_F(Catalogue, EveryKindHasItsRow) {
    struct Row {
        BuildableItems item;
        const char* name;
        BuildableItemPurpose purpose;
        int32_t maxLevel, trainerLevel;
        int64_t seconds;
        // Compared for exact equality, which holds because both sides are the same
        // single-precision value. A row therefore needs the f suffix: 1.1 as a double differs from
        // 1.1f.
        float factor;
        // Milliseconds, unlike the build time above it: the apple tree builds in 300 s and has a
        // production base of 390000 ms, which is 6 min 30 s.
        int64_t productionMs;
        Price price;
    };
    using P = BuildableItemPurpose;
    // The order inside a price counts, because vectors compare element by element. The fishery
    // lists fairy dust before stone, whereas the sawmill has stone first.
    const Row rows[] = {
        {BuildableItems::APPLE_TREE,
         "Apple tree",
         P::PRODUCTION,
         5,
         1,
         300,
         1.25f,
         390000,
         {{R::COINS, 300}, {R::WOOD, 8}}},
        {BuildableItems::TEST_APPLE_TREE,
         "Test Apple tree",
         P::PRODUCTION,
         5,
         1,
         15,
         1.5f,
         15000,
         {{R::COINS, 500}, {R::WOOD, 20}, {R::STONE, 5}}},
        {BuildableItems::DRAGON_RUNNER_ENTRANCE,
         "Dragon Run",
         P::FUNCTIONAL,
         1,
         1,
         60,
         1.5f,
         60000,
         {{R::COINS, 350}, {R::WOOD, 5}, {R::STONE, 10}}},
        {BuildableItems::FLOWERBED,
         "Flower bed",
         P::DECORATION,
         5,
         3,
         300,
         1.1f,
         180000,
         {{R::COINS, 600}, {R::WOOD, 3}, {R::STONE, 3}, {R::FAIRY_DUST, 3}}},
        {BuildableItems::FIREBOWL,
         "Fire bowl",
         P::DECORATION,
         1,
         4,
         1800,
         1.7f,
         60000,
         {{R::COINS, 600}, {R::WOOD, 15}, {R::STONE, 5}, {R::FAIRY_DUST, 2}}},
        {BuildableItems::FISHERY,
         "Fishery",
         P::PRODUCTION,
         5,
         1,
         900,
         1.1f,
         720000,
         {{R::COINS, 600}, {R::WOOD, 15}, {R::FAIRY_DUST, 2}, {R::STONE, 4}}},
        {BuildableItems::DIAMONDS_MINE,
         "Diamond mine",
         P::PRODUCTION,
         3,
         2,
         3600,
         2.5f,
         14400000,
         {{R::COINS, 3000}, {R::WOOD, 10}, {R::STONE, 50}, {R::FAIRY_DUST, 20}}},
        {BuildableItems::SAWMILL,
         "Sawmill",
         P::PRODUCTION,
         5,
         1,
         1200,
         1.3f,
         420000,
         {{R::COINS, 500}, {R::WOOD, 15}, {R::STONE, 5}, {R::FAIRY_DUST, 5}}},
        {BuildableItems::QUARRY,
         "Quarry",
         P::PRODUCTION,
         5,
         1,
         1200,
         1.3f,
         420000,
         {{R::COINS, 500}, {R::WOOD, 5}, {R::STONE, 15}, {R::FAIRY_DUST, 5}}},
        {BuildableItems::AVOCADO_TREE,
         "Avocado tree",
         P::PRODUCTION,
         5,
         1,
         900,
         1.25f,
         720000,
         {{R::COINS, 500}, {R::WOOD, 10}, {R::STONE, 4}, {R::FAIRY_DUST, 3}}},
        {BuildableItems::DONUTS_TREE,
         "Doughnut tree",
         P::PRODUCTION,
         5,
         2,
         1800,
         1.2f,
         930000,
         {{R::COINS, 750}, {R::WOOD, 8}, {R::STONE, 6}, {R::FAIRY_DUST, 4}}},
        {BuildableItems::PUMPKIN_FIELD,
         "Pumpkin patch",
         P::PRODUCTION,
         5,
         3,
         1800,
         1.1f,
         1110000,
         {{R::COINS, 750}, {R::WOOD, 12}, {R::STONE, 8}, {R::FAIRY_DUST, 4}}},
        {BuildableItems::WATERMELON_FIELD,
         "Watermelon patch",
         P::PRODUCTION,
         5,
         5,
         1800,
         1.1f,
         1140000,
         {{R::COINS, 800}, {R::WOOD, 14}, {R::STONE, 8}, {R::FAIRY_DUST, 4}}},
        {BuildableItems::FAIRY_POND,
         "Fairy pond",
         P::PRODUCTION,
         5,
         3,
         1800,
         1.3f,
         1200000,
         {{R::COINS, 750}, {R::WOOD, 12}, {R::STONE, 15}}},
        // Kinds without a row of their own get the placeholder.
        {BuildableItems::NONE,
         "Awesome test item nr 1",
         P::DECORATION,
         0,
         6,
         60,
         0.0f,
         0,
         {{R::COINS, 500}, {R::WOOD, 20}, {R::STONE, 10}, {R::FAIRY_DUST, 5}}},
        {BuildableItems::Test3,
         "Awesome test item nr 1",
         P::DECORATION,
         0,
         6,
         60,
         0.0f,
         0,
         {{R::COINS, 500}, {R::WOOD, 20}, {R::STONE, 10}, {R::FAIRY_DUST, 5}}},
    };
    for (const Row& r : rows) {
        const BuildableItemConfig c = BuildableItemsConfig::GetConfig(r.item);
        // Adds the kind to the failure messages of this pass; without it a mismatch would not tell
        // which row it came from.
        SCOPED_TRACE(BuildableItemName(r.item));
        EXPECT_EQ(c.itemName, r.name);
        EXPECT_EQ(c.purpose, r.purpose);
        EXPECT_EQ(c.maxLevel, r.maxLevel);
        EXPECT_EQ(c.requirements.trainerLevel, r.trainerLevel);
        EXPECT_EQ(c.requirements.timeToBuildInSeconds, r.seconds);
        EXPECT_EQ(c.requirements.levelUpFactor, r.factor);
        EXPECT_EQ(c.productionTimeBase, r.productionMs);
        EXPECT_EQ(PriceOf(c), r.price);
    }
}

// The name is looked up when the configuration is requested and then stays with the copy. A caller
// that keeps a configuration across a change of language goes on showing the old name until it
// asks again.
TEST_F(Catalogue, TheNameFollowsTheLanguageAtTheTimeOfTheCall) {
    // Taken before the switch, to prove below that a configuration already handed out does not
    // change.
    const BuildableItemConfig english = BuildableItemsConfig::GetConfig(BuildableItems::APPLE_TREE);
    engine::Localization::SetCurrentLanguage("German");
    EXPECT_EQ(BuildableItemsConfig::GetConfig(BuildableItems::APPLE_TREE).itemName, "Apfelbaum");
    EXPECT_EQ(english.itemName, "Apple tree");
    // This kind reads the same after the switch to German.
    EXPECT_EQ(BuildableItemsConfig::GetConfig(BuildableItems::TEST_APPLE_TREE).itemName, "Test Apple tree");
}

// From level 1 up, the amount is base × factor × level, rounded down; level 0 is the plain base
// price. The apple tree takes 300 s at level 0, 300 × 1.25 × 1 = 375 s at level 1 and 300 × 1.25 ×
// 2 = 750 s at level 2, so growth is linear and not a power of the factor.
TEST_F(Catalogue, LevelScalingFloorsTheSinglePrecisionProduct) {
    struct Case {
        BuildableItems item;
        int32_t level;
        int64_t seconds;
        Price price;
    };
    // The precision decides some results. For the fairy pond 1800 × 1.3f rounds up to exactly 2340
    // in single precision, while a double product of the same factor stays just below and would
    // floor to 2339. Its wood is 12 × 1.3 = 15.6, floored to 15.
    const Case cases[] = {
        {BuildableItems::APPLE_TREE, 0, 300, {{R::COINS, 300}, {R::WOOD, 8}}},
        {BuildableItems::APPLE_TREE, 1, 375, {{R::COINS, 375}, {R::WOOD, 10}}},
        {BuildableItems::APPLE_TREE, 2, 750, {{R::COINS, 750}, {R::WOOD, 20}}},
        // 1.3f × 750 is 974.99994 in single precision.
        {BuildableItems::FAIRY_POND, 1, 2340, {{R::COINS, 974}, {R::WOOD, 15}, {R::STONE, 19}}},
        // 2.2 and 4.4 floor to 2 and 4.
        {BuildableItems::FISHERY, 1, 990, {{R::COINS, 660}, {R::WOOD, 16}, {R::FAIRY_DUST, 2}, {R::STONE, 4}}},
        {BuildableItems::DIAMONDS_MINE,
         2,
         18000,
         {{R::COINS, 15000}, {R::WOOD, 50}, {R::STONE, 250}, {R::FAIRY_DUST, 100}}},
    };
    for (const Case& c : cases) {
        const BuildableItemConfig config = BuildableItemsConfig::GetConfig(c.item);
        SCOPED_TRACE(std::string(BuildableItemName(c.item)) + " level " + std::to_string(c.level));
        EXPECT_EQ(BuildableItemsUtil::TimeToBuildAtLevel(config.requirements, c.level), c.seconds);
        EXPECT_EQ(BuildableItemsUtil::PriceAtLevel(config.requirements, c.level), c.price);
    }
}

// The remaining seconds are divided by 900 and rounded down, with a minimum of one diamond. So
// 1799 s still costs 1 and 1800 s costs 2.
TEST_F(Catalogue, InstantCompletionCostsOneDiamondPerWholeQuarterHour) {
    struct Case {
        int64_t remaining;
        int32_t diamonds;
    };
    // Zero and negative remainders also cost one diamond: the minimum applies after the division.
    const Case cases[] = {{0, 1}, {900, 1}, {901, 1}, {1799, 1}, {1800, 2}, {1801, 2}, {2700, 3}, {-50, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(BuildableItemsUtil::GetDiamondsRequiredToInstantBuild(c.remaining), c.diamonds) << c.remaining;
}

// Elapsed milliseconds are cut to whole seconds before they are taken from the total. At 299'999
// ms that is 299 s, so 1 s remains; the build ends at exactly 300'000 ms and not a millisecond
// sooner.
TEST_F(Catalogue, RemainingTimeCountsWholeSecondsAndNeverExceedsTheTotal) {
    struct Case {
        int64_t total, start, now, remaining;
    };
    // A plain wall-clock reading in milliseconds. It must not be 0, since a start of 0 stands for
    // no start time.
    const int64_t t = 1'700'000'000'000;
    const Case cases[] = {
        {300, t, t + 296'000, 4},  {300, t, t + 299'999, 1}, {300, t, t + 300'000, 0},
        {300, t, t + 900'000, 0},  {300, 0, t, 0}, // no start time: nothing remains
        {300, t, t - 60'000, 300}, // a clock set back counts one millisecond
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildableItemsUtil::RemainingSeconds(c.total, c.start, c.now), c.remaining) << c.now - c.start;
}

} // namespace
} // namespace tolvane

#include "game/building/BuiltItem.h"
#include "game/building/ItemToBuild.h"

namespace tolvane {
namespace {

TEST_F(Catalogue, TheSiteGaugeAndTheModelOfALevel) {
    // Holds its own copy of the requirements, so nothing here refers to the temporary
    // configuration.
    const auto apple = BuildableItemsConfig::GetConfig(BuildableItems::APPLE_TREE).requirements;
    // The share still to go, in percent: 100 when a build or an upgrade starts, 0 once done.
    struct Gauge {
        int64_t remaining;
        int32_t level;
        int64_t percent;
    };
    // The whole is the build time scaled to the level, so the same remainder means different
    // shares: 300 s is 100 percent at level 0, but at level 1 the full time is 375 s. A remainder
    // below zero counts as 0.
    for (const Gauge& g : {Gauge{300, 0, 100}, Gauge{150, 0, 50}, Gauge{375, 1, 100}, Gauge{0, 1, 0}, Gauge{-3, 0, 0}})
        EXPECT_EQ(ItemToBuild::RemainingPercent(g.remaining, apple, g.level), g.percent)
            << g.remaining << " at " << g.level;
    // Level L shows model L - 1; a level beyond the list shows the last model.
    struct Model {
        int32_t level;
        size_t models, index;
    };
    // The index is level - 1, held between 0 and the last model: level 9 of 5 models gives 4, and
    // level 0 gives 0. With no models the result is 0 as well, which names no element, so the list
    // has to be checked before it is indexed.
    for (const Model& m :
         {Model{0, 5, 0}, Model{1, 5, 0}, Model{5, 5, 4}, Model{9, 5, 4}, Model{3, 1, 0}, Model{2, 0, 0}})
        EXPECT_EQ(BuiltItem::ModelIndex(m.level, m.models), m.index) << m.level << " of " << m.models;
}

} // namespace
} // namespace tolvane
