/*
 * Checks the wallet kept in the key-value store: reading, adding, paying and affordability, with
 * the limits that hold for each amount. Amounts read back stay between 0 and the largest 32-bit
 * value, whatever was stored or added. The last test counts flushes, since the ways of writing
 * differ in how often they flush.
 */
#include "game/economy/ResourcesMemory.h"

#include "support/GameFixture.h"

#include <limits>

namespace tolvane {
namespace {

using Wallet = test::GameFixture;

TEST_F(Wallet, FreshStoreReadsZeroForEveryResource) {
    for (Resource r : AllResources()) EXPECT_EQ(ResourcesMemory::GetResource(r), 0) << ResourceName(r);
    ResourcesMemory::SetResource(Resource::RUNNER_COIN, 7);
    // Pins the storage key, a fixed prefix plus the resource's name. Amounts saved under another
    // key would no longer be found.
    EXPECT_EQ(store.GetInt("Resource-XXX-mem-RUNNER_COIN"), 7);
}

TEST_F(Wallet, CanAffordAndPayAtTheBoundaries) {
    // afterPay is the balance once Pay has run, which the test calls even when the price is not
    // affordable.
    struct Case {
        int32_t owned;
        int32_t price;
        bool affordable;
        int32_t afterPay;
    };
    // Paying 500 from 499 leaves 0 and not -1. A negative price works as a gain, so 10 with a
    // price of -5 ends at 15.
    const Case cases[] = {
        {500, 500, true, 0}, {499, 500, false, 0}, {500, 700, false, 0},
        {501, 500, true, 1}, {0, 0, true, 0},      {10, -5, true, 15},
    };
    for (const Case& c : cases) {
        ResourcesMemory::SetResource(Resource::COINS, c.owned);
        EXPECT_EQ(ResourcesMemory::CanAfford(Resource::COINS, c.price), c.affordable) << c.owned << " vs " << c.price;
        EXPECT_EQ(ResourcesMemory::CanAfford(ResourceRequirement{Resource::COINS, c.price}), c.affordable);
        ResourcesMemory::Pay(Resource::COINS, c.price);
        EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), c.afterPay) << c.owned << " - " << c.price;
    }
}

TEST_F(Wallet, PriceListsStopAtTheFirstUnaffordableAndPayInOrder) {
    ResourcesMemory::SetResource(Resource::COINS, 100);
    ResourcesMemory::SetResource(Resource::WOOD, 3);
    const std::vector<ResourceRequirement> none;
    const std::vector<ResourceRequirement> fits{{Resource::COINS, 100}, {Resource::WOOD, 3}};
    // The coins suffice but the wood is one short, so the list as a whole is not affordable.
    const std::vector<ResourceRequirement> tooMuch{{Resource::COINS, 50}, {Resource::WOOD, 4}};
    EXPECT_TRUE(ResourcesMemory::CanAfford(none));
    EXPECT_TRUE(ResourcesMemory::CanAfford(fits));
    EXPECT_FALSE(ResourcesMemory::CanAfford(tooMuch));
    ResourcesMemory::Pay(tooMuch); // paying never fails, and stops at 0
    // Payment is not all or nothing: the 50 coins are taken although the wood falls short. Callers
    // that need the full price must ask CanAfford first.
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 50);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::WOOD), 0);
}

TEST_F(Wallet, SumsArePinnedToTheThirtyTwoBitRange) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    ResourcesMemory::SetResource(Resource::COINS, kMax - 10);
    // The true sum would be 990 above the maximum, so it is pinned there instead of turning
    // negative.
    ResourcesMemory::AddResource(Resource::COINS, 1000);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), kMax);
    ResourcesMemory::AddResources(std::map<Resource, int32_t>{{Resource::COINS, 5}});
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), kMax);
    // A negative amount (a damaged or hand-edited store) reads as 0 and cannot wrap.
    ResourcesMemory::SetResource(Resource::STONE, kMin + 1);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::STONE), 0);
    ResourcesMemory::AddResource(Resource::STONE, -5);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::STONE), 0);
    ResourcesMemory::AddResource(Resource::STONE, 5);
    // The sum starts from the 0 that was read and not from the raw negative value, which would
    // have swallowed the 5.
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::STONE), 5);
    // Subtracting a negative quantity adds, again without wrapping.
    ResourcesMemory::SetResource(Resource::WOOD, kMax);
    ResourcesMemory::SubtractResource(Resource::WOOD, -1);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::WOOD), kMax);
    // A negative price at the top of the range must not wrap into "unaffordable".
    EXPECT_TRUE(ResourcesMemory::CanAfford(Resource::COINS, -1));
    EXPECT_FALSE(ResourcesMemory::CanAfford(Resource::STONE, kMax));
}

TEST_F(Wallet, WritesFlushExceptDestroyAndBulkAddsFlushOnce) {
    // The counter keeps running, so each check compares it with a value taken just before.
    int before = store.FlushCount();
    ResourcesMemory::AddResource(Resource::APPLE, 1);
    ResourcesMemory::SubtractResource(Resource::APPLE, 1);
    ResourcesMemory::SetResource(Resource::APPLE, 4);
    EXPECT_EQ(store.FlushCount() - before, 3);

    before = store.FlushCount();
    // The map form writes both resources and flushes once, while the list form below flushes for
    // each entry.
    ResourcesMemory::AddResources(std::map<Resource, int32_t>{{Resource::FISH, 2}, {Resource::MILK, 3}});
    EXPECT_EQ(store.FlushCount() - before, 1);
    const std::vector<ResourceRequirement> list{{Resource::FISH, 1}, {Resource::MILK, 1}};
    before = store.FlushCount();
    ResourcesMemory::AddResources(list);
    EXPECT_EQ(store.FlushCount() - before, 2);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::MILK), 4);

    before = store.FlushCount();
    // Destroy removes the key without flushing, unlike the other single writes. Reset flushes once
    // and leaves the store empty.
    ResourcesMemory::Destroy(Resource::APPLE);
    EXPECT_EQ(store.FlushCount(), before);
    EXPECT_FALSE(store.HasKey("Resource-XXX-mem-APPLE"));
    ResourcesMemory::Reset();
    EXPECT_EQ(store.FlushCount(), before + 1);
    EXPECT_TRUE(store.Values().empty());
}

} // namespace
} // namespace tolvane
