/*
 * Checks the built-in resource list for completeness and the parser for tab-separated catalogue
 * text, including how it treats lines it cannot use.
 */
#include "game/economy/ResourceCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace tolvane {
namespace {

TEST(ResourceCatalogue, ShippedListHasEveryResourceOnceWithItsKind) {
    const auto& configs = ResourceCatalogue::Default();
    ASSERT_EQ(configs.size(), 25u);
    std::set<Resource> seen;
    int foods = 0;
    for (const ResourceConfig& c : configs) {
        // The second member of the insert result is false for a repeat, so with the size check
        // this proves 25 different resources.
        EXPECT_TRUE(seen.insert(c.resource).second);
        EXPECT_FALSE(c.sprite.empty()) << ResourceName(c.resource);
        if (c.type == ResourceType::FOOD) ++foods;
    }
    EXPECT_EQ(foods, 19);
    EXPECT_EQ(ResourceCatalogue::Find(configs, Resource::COINS).type, ResourceType::CURRENCY);
    EXPECT_EQ(ResourceCatalogue::Find(configs, Resource::RUNNER_COIN).type, ResourceType::CURRENCY);
    EXPECT_EQ(ResourceCatalogue::Find(configs, Resource::FAIRY_DUST).type, ResourceType::MATERIAL);
    EXPECT_EQ(ResourceCatalogue::Find(configs, Resource::BEEF_STEAK).sprite, "icon-steak");
    EXPECT_EQ(ResourceCatalogue::Find(configs, Resource::MEAT_WITH_BONE).type, ResourceType::FOOD);
}

TEST(ResourceCatalogue, BadLinesAreReportedAndSkipped) {
    // The five errors are an unknown resource, an unknown type, a priority that is not a number, a
    // repeated COINS and a line with no priority. Comments and blank lines are not errors.
    std::istringstream in(
        "# comment\nCOINS\tCURRENCY\ticon-coin\t0\nGOLD\tCURRENCY\tx\t1\nWOOD\tWOODEN\tx\t2\n"
        "STONE\tMATERIAL\tx\tfirst\nCOINS\tCURRENCY\ticon\t3\nAPPLE\tFOOD\ticon-apple\n\nFISH\tFOOD\ticon-fish\t9\r\n");
    std::vector<std::string> errors;
    const auto configs = ResourceCatalogue::Parse(in, &errors);
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs[1].resource, Resource::FISH);
    // The line ends in a carriage return, which must not spoil the number.
    EXPECT_EQ(configs[1].priority, 9);
    EXPECT_EQ(errors.size(), 5u);
    // A lookup that finds nothing returns a config with an empty sprite.
    const ResourceConfig missing = ResourceCatalogue::Find(configs, Resource::WAFFLE);
    EXPECT_TRUE(missing.sprite.empty());
}

} // namespace
} // namespace tolvane
