/*
 * Checks how the backpack's entry list is built from the resource catalogue and one of two
 * sources: a haul passed in by the caller, or the amounts stored in ResourcesMemory. The last
 * argument of Build picks the source. The final test follows a stored amount to the text of a
 * label.
 */
#include "game/economy/BackpackContents.h"

#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourcesMemory.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

using Backpack = test::GameFixture;

TEST_F(Backpack, HaulListsOnlyWhatWasCollected) {
    // The wallet holds stone while the haul has it at zero, so a single wood entry proves both
    // that zero amounts are dropped and that the wallet is not mixed in.
    ResourcesMemory::SetResource(Resource::STONE, 9);
    const std::map<Resource, int32_t> haul{{Resource::WOOD, 3}, {Resource::STONE, 0}};
    const auto entries = BackpackContents::Build(ResourceCatalogue::Default(), haul, true);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].resource, Resource::WOOD);
    EXPECT_TRUE(entries[0].isCollected);
    EXPECT_EQ(BackpackContents::AmountText(entries[0].quantity), "x 3");
    // With no haul the collected list stays empty instead of falling back to the 9 stone in the
    // wallet.
    EXPECT_TRUE(BackpackContents::Build(ResourceCatalogue::Default(), std::nullopt, true).empty());
}

// Every resource is listed, what the player owns first: in the service's order within each part.
TEST_F(Backpack, WalletListsWhatThePlayerOwnsFirst) {
    const auto& catalogue = ResourceCatalogue::Default();
    ResourcesMemory::SetResource(Resource::DIAMONDS, 2);
    ResourcesMemory::SetResource(Resource::APPLE, 8);
    const auto entries = BackpackContents::Build(catalogue, std::nullopt, false);
    ASSERT_EQ(entries.size(), catalogue.size());
    EXPECT_EQ(entries[0].resource, Resource::DIAMONDS);
    EXPECT_EQ(entries[0].quantity, 2);
    EXPECT_FALSE(entries[0].isCollected);
    EXPECT_EQ(entries[1].resource, Resource::APPLE);
    EXPECT_EQ(entries[1].quantity, 8);
    for (size_t i = 2; i < entries.size(); ++i) EXPECT_EQ(entries[i].quantity, 0) << i;
    // Nothing was stored for coins, so they follow the two owned resources at index 2.
    EXPECT_EQ(entries[2].resource, catalogue[0].resource); // coins, the first of the rest
}

} // namespace
} // namespace tolvane

#include "game/economy/ResourceLabel.h"

namespace tolvane {
namespace {

TEST_F(Backpack, AmountLabelFollowsTheWalletEveryFrame) {
    ResourceLabel label(Resource::DIAMONDS);
    EXPECT_EQ(label.Text(), "x 0");
    ResourcesMemory::AddResource(Resource::DIAMONDS, 3);
    label.Update(0.016f);
    EXPECT_EQ(label.Text(), "x 3");
}

} // namespace
} // namespace tolvane
