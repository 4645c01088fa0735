// Foods thrown into the cauldron have left the wallet; a game killed before they are eaten
// or given back must find them again at the next start.
#include "game/care/CauldronMemory.h"

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/economy/ResourcesMemory.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace tolvane {
namespace {

FoodDescription Food(Resource r) {
    FoodDescription f;
    f.resource = r;
    return f;
}

// The store as the next start finds it: only what was committed.
std::unique_ptr<engine::SqliteStore> Reopen(const std::filesystem::path& file) {
    auto s = std::make_unique<engine::SqliteStore>(file);
    EXPECT_EQ(s->Open(), engine::SqliteStore::OpenStatus::Ok);
    engine::SetPrefs(s.get());
    return s;
}

TEST(CauldronMemory, FoodsWaitingInTheCauldronComeBackAfterAKill) {
    test::TempFolder dir;
    const auto file = dir.path() / "store.db";
    auto run = Reopen(file);
    ResourcesMemory::SetResource(Resource::APPLE, 3);
    ResourcesMemory::SetResource(Resource::FISH, 1);
    std::vector<FoodDescription> cauldron;
    for (Resource r : {Resource::APPLE, Resource::FISH, Resource::APPLE}) {
        cauldron.push_back(Food(r));
        CauldronMemory::TakeFromWallet(r, cauldron);
    }
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::APPLE), 1);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::FISH), 0);

    // Killed: the running store is never closed; the next start reads the file as it stands.
    auto next = Reopen(file);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::APPLE), 1);
    CauldronMemory::ReturnLeftovers();
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::APPLE), 3);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::FISH), 1);
    EXPECT_FALSE(next->HasKey(CauldronMemory::CAULDRON_FOODS));

    // Once is enough: a second start finds an empty cauldron.
    auto third = Reopen(file);
    CauldronMemory::ReturnLeftovers();
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::APPLE), 3);
    engine::SetPrefs(nullptr);
}

TEST(CauldronMemory, EatenFoodsAreGoneAndGivenBackOnesAreNotTwiceReturned) {
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    ResourcesMemory::SetResource(Resource::CAKE, 2);
    std::vector<FoodDescription> cauldron{Food(Resource::CAKE)};
    CauldronMemory::TakeFromWallet(Resource::CAKE, cauldron);
    CauldronMemory::Clear(); // eaten
    CauldronMemory::ReturnLeftovers();
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::CAKE), 1);

    CauldronMemory::TakeFromWallet(Resource::CAKE, cauldron);
    CauldronMemory::GiveBack(cauldron);
    CauldronMemory::ReturnLeftovers();
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::CAKE), 1);

    // A hand-edited cauldron: unknown names are dropped, known ones still count.
    store.SetString(CauldronMemory::CAULDRON_FOODS, "CAKE,,NOT_A_FOOD,CAKE,");
    CauldronMemory::ReturnLeftovers();
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::CAKE), 3);
    engine::SetPrefs(nullptr);
}

} // namespace
} // namespace tolvane
