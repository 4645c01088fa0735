#include "game/economy/CoinCollection.h"

#include "game/economy/ResourcesMemory.h"
#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

using Coins = test::GameFixture;

TEST_F(Coins, EachWayOfPickingUpPaysOnce) {
    struct Case { CoinType type; std::vector<std::string> events; int coins; int counted; };
    const Case cases[] = {
        {CoinType::FETCH, {"Dragon"}, 1, 1},
        {CoinType::FETCH, {"tap"}, 1, 0},
        {CoinType::REGULAR, {"Dragon"}, 1, 0},
        {CoinType::EXPLORE, {"Collectable"}, 1, 0},
        {CoinType::FETCH, {"Untagged", "Poop"}, 0, 0},
        {CoinType::FETCH, {"tap", "Dragon"}, 1, 0},         // a tap and a contact in the same frame
        {CoinType::FETCH, {"Dragon", "tap", "Dragon"}, 1, 1},
        {CoinType::FETCH, {"Dragon", "Collectable"}, 1, 1},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        CoinCollection coin(c.type);
        int collects = 0;
        for (const std::string& e : c.events) collects += (e == "tap" ? coin.OnTap() : coin.OnContact(e)) ? 1 : 0;
        EXPECT_EQ(collects, c.coins);
        EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), c.coins) << c.events.size();
        EXPECT_EQ(StatsMemory::GetStat(Stat::FETCHER_COLLECTED_COINS), c.counted);
    }
}

} // namespace
} // namespace tolvane
