/*
 * Checks that a coin pays exactly once however it is picked up, first on the bare CoinCollection
 * rules, then on the Coin component called directly, and last with a dragon and a coin meeting in
 * the physics. Payment lands in ResourcesMemory. A separate statistic goes up only when the
 * dragon's contact is what collects a FETCH coin, so the order of tap and contact matters.
 */
#include "game/progression/CoinCollection.h"

#include "game/economy/ResourcesMemory.h"
#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

using Coins = test::GameFixture;

TEST_F(Coins, EachWayOfPickingUpPaysOnce) {
    // The event "tap" calls OnTap, and other strings are passed to OnContact as the tag of the
    // touching object. The coins value is both the number of calls that report a pick-up and the
    // final balance, while counted is the expected fetch statistic.
    struct Case {
        CoinType type;
        std::vector<std::string> events;
        int coins;
        int counted;
    };
    // The first event that collects decides the result. Tap then Dragon pays 1 and counts 0, while
    // Dragon, tap, Dragon pays 1 and counts 1.
    const Case cases[] = {
        {CoinType::FETCH, {"Dragon"}, 1, 1},
        {CoinType::FETCH, {"tap"}, 1, 0},
        {CoinType::REGULAR, {"Dragon"}, 1, 0},
        {CoinType::EXPLORE, {"Collectable"}, 1, 0},
        {CoinType::FETCH, {"Untagged", "Poop"}, 0, 0},
        {CoinType::FETCH, {"tap", "Dragon"}, 1, 0}, // a tap and a contact in the same frame
        {CoinType::FETCH, {"Dragon", "tap", "Dragon"}, 1, 1},
        {CoinType::FETCH, {"Dragon", "Collectable"}, 1, 1},
    };
    for (const Case& c : cases) {
        // Balances are compared as absolute values, so coins left by the previous case would break
        // the next one.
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

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/Tags.h"
#include "engine/audio/SoundPlayer.h"
#include "game/progression/Coin.h"

namespace tolvane {
namespace {

// Records clip names in the order they are played, so a test can check both which sound was asked
// for and how often.
struct SoundLog : engine::SoundPlayer {
    std::vector<std::string> played;
    void PlayOneShot(std::string_view clip, float) override { played.emplace_back(clip); }
};

TEST_F(Coins, CoinOnTheGroundPaysOnceAndGoesWhenItsSoundEnds) {
    // The clock is static and would otherwise carry over from an earlier test.
    engine::Time::Reset();
    SoundLog sounds;
    auto& dragon = world.CreateObject("dragon");
    dragon.SetTag(std::string(Tags::DRAGON));
    auto& object = world.CreateObject("coin");
    auto& coin = object.AddComponent<Coin>();
    coin.coinType = CoinType::FETCH;
    coin.audioSource = &sounds;
    int colliderOff = 0;
    coin.disableCollider = [&] { ++colliderOff; };
    world.Frame(0.0);

    coin.TappedHandler(); // a tap and a contact in the same frame
    coin.OnContact(dragon);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 1);
    EXPECT_EQ(StatsMemory::GetStat(Stat::FETCHER_COLLECTED_COINS), 0);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"coin"});
    // The tap collected the coin without switching its collider off, and the contact came too late
    // to do so.
    EXPECT_EQ(colliderOff, 0);
    EXPECT_TRUE(coin.shrink);
    // Thirty frames of 1/60 s give the coin half a second to remove itself.
    for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60.0);
    EXPECT_EQ(world.Find("coin"), nullptr);
}

TEST_F(Coins, DragonTouchingAFetchCoinCountsIt) {
    engine::Time::Reset();
    auto& dragon = world.CreateObject("dragon");
    dragon.SetTag(std::string(Tags::DRAGON));
    auto& coin = world.CreateObject("coin").AddComponent<Coin>();
    coin.coinType = CoinType::FETCH;
    int colliderOff = 0;
    coin.disableCollider = [&] { ++colliderOff; };
    coin.OnContact(dragon);
    // The repeated contact must not pay, count or switch the collider off again.
    coin.OnContact(dragon);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 1);
    EXPECT_EQ(StatsMemory::GetStat(Stat::FETCHER_COLLECTED_COINS), 1);
    EXPECT_EQ(colliderOff, 1);
}

} // namespace
} // namespace tolvane

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace tolvane {
namespace {

TEST_F(Coins, DragonWalkingIntoACoinPicksItUpThroughThePhysics) {
    engine::Time::Reset();
    engine::Time::setFixedDeltaTime(0.02f);
    auto& coinObject = world.CreateObject("coin");
    coinObject.AddComponent<engine::SphereCollider>(0.5f).SetTrigger(true);
    coinObject.AddComponent<Coin>().coinType = CoinType::FETCH;
    auto& dragon = world.CreateObject("dragon");
    dragon.SetTag(std::string(Tags::DRAGON));
    dragon.transform().SetPosition({10, 0, 0});
    dragon.AddComponent<engine::BoxCollider>(glm::vec3(1, 1, 1));
    dragon.AddComponent<engine::Rigidbody>().SetKinematic(true);
    for (int i = 0; i < 2; ++i) world.Frame(0.02);
    // The dragon starts far away at x = 10 and only now moves onto the coin, so the contact begins
    // while the simulation is running.
    dragon.transform().SetPosition({0.2f, 0, 0});
    for (int i = 0; i < 3; ++i) world.Frame(0.02);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 1);
    EXPECT_EQ(StatsMemory::GetStat(Stat::FETCHER_COLLECTED_COINS), 1);
    // The test sets no disableCollider hook, yet the real sphere ends up disabled.
    EXPECT_FALSE(coinObject.GetComponent<engine::SphereCollider>()->enabled());
    for (int i = 0; i < 30; ++i) world.Frame(0.02);
    EXPECT_EQ(world.Find("coin"), nullptr);
}

} // namespace
} // namespace tolvane
