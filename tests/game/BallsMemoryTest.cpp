/*
 * Tests the fetching balls as goods: their stored ids and ownership, the catalogue they are listed
 * in, and the shop item that sells them. The memory tests read the store's raw values next to the
 * typed calls, because those values have to stay readable in existing saves. The catalogue is
 * parsed from text, with its errors collected in a list. The shop test joins the parts, as a tap
 * pays from the wallet, marks the ball as owned, makes it active and counts it.
 */
#include "engine/store/KeyValueStore.h"
#include "game/core/TLMemory.h"
#include "game/minigames/fetch/BallCatalogue.h"
#include "game/minigames/fetch/BallsMemory.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/fetch/BallShopItem.h"
#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"
#include "support/StoreFixture.h"

#include <sstream>

namespace tolvane {
namespace {

using BallsMemoryTest = StoreFixture;

// Each ball's id (in an order of its own) and back, and what a stored active id reads as.
TEST_F(BallsMemoryTest, IdsAndTheActiveBall) {
    struct Case {
        Balls ball;
        int32_t id;
    };
    const Case cases[] = {
        {Balls::BASIC, 102030001}, {Balls::SOCCER, 102030002}, {Balls::BOMB, 102030003},  {Balls::EYE, 102030004},
        {Balls::SPIKE, 102030005}, {Balls::YOYO, 102030006},   {Balls::WHEEL, 102030007},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BallsMemory::getBallId(c.ball), c.id) << BallName(c.ball);
        EXPECT_EQ(BallsMemory::getBallType(c.id), c.ball) << c.id;
        BallsMemory::setActiveBall(c.ball);
        EXPECT_EQ(TLMemory::getInt(BallsMemory::ACTIVE_BALL_KEY_BASE), c.id);
        EXPECT_EQ(BallsMemory::getActiveBall(), c.ball);
    }
    // Seven is one past the seven balls in the table and -1 is before the first. Both give the
    // basic ball's id.
    EXPECT_EQ(BallsMemory::getBallId(static_cast<Balls>(7)), 102030001);
    EXPECT_EQ(BallsMemory::getBallId(static_cast<Balls>(-1)), 102030001);
    // The loop above ended with the wheel, 102030007, as the active ball. An invalid ball
    // therefore overwrites the stored choice with the basic one and does not leave it as it was.
    BallsMemory::setActiveBall(static_cast<Balls>(9));
    EXPECT_EQ(TLMemory::getInt(BallsMemory::ACTIVE_BALL_KEY_BASE), 102030001);
    // 102030000 and 102030008 lie just outside the valid ids on either side, and 0 and -5 are far
    // from them. All of them read as the basic ball.
    for (int32_t stored : {0, 102030000, 102030008, -5}) {
        TLMemory::setInt(BallsMemory::ACTIVE_BALL_KEY_BASE, stored);
        EXPECT_EQ(BallsMemory::getActiveBall(), Balls::BASIC) << stored;
    }
    TLMemory::deleteKey(BallsMemory::ACTIVE_BALL_KEY_BASE);
    EXPECT_EQ(BallsMemory::getActiveBall(), Balls::BASIC);
}

// Only the basic ball is owned at first; a ball is owned when its key holds exactly 1.
TEST_F(BallsMemoryTest, Ownership) {
    // The basic ball is owned with nothing stored, so a new player always has one to throw.
    EXPECT_TRUE(BallsMemory::isBought(Balls::BASIC));
    for (Balls b : {Balls::SOCCER, Balls::EYE, Balls::YOYO, Balls::WHEEL, Balls::SPIKE, Balls::BOMB})
        EXPECT_FALSE(BallsMemory::isBought(b)) << BallName(b);
    BallsMemory::buyBall(Balls::SPIKE);
    // The key ends in the ball's name and not in its id, so renaming a ball would lose the
    // purchases already stored.
    EXPECT_EQ(TLMemory::getInt("bought-throwable-balls-type-SPIKE"), 1);
    EXPECT_TRUE(BallsMemory::isBought(Balls::SPIKE));
    TLMemory::setInt("bought-throwable-balls-type-BOMB", 2);
    EXPECT_FALSE(BallsMemory::isBought(Balls::BOMB));
}

TEST(BallCatalogue, ShippedShelfAndBrokenLines) {
    const std::vector<BallItem>& shelf = BallCatalogue::Default();
    ASSERT_EQ(shelf.size(), 7u);
    EXPECT_EQ(shelf.front().ballType, Balls::BASIC);
    EXPECT_TRUE(shelf.front().bought);
    // Every ball after the basic one must be for sale at a price above zero.
    for (size_t i = 1; i < shelf.size(); ++i) {
        EXPECT_FALSE(shelf[i].bought) << BallName(shelf[i].ballType);
        EXPECT_GT(shelf[i].prize.quantity, 0) << BallName(shelf[i].ballType);
    }
    // Seven fields separated by tabs, of which the first is the ball, the fourth the price and the
    // fifth the currency. The five errors are the repeated SOCCER, the unknown GOLF, WOOD as a
    // currency, the price of -4, and the YOYO line with only six fields. The comment is skipped
    // without an error, and the last line is accepted in spite of its carriage return.
    std::istringstream in(
        "# comment\n"
        "SOCCER\tball/soccer\tball-soccer\t750\tCOINS\t1\t0\n"
        "SOCCER\tball/soccer\tball-soccer\t750\tCOINS\t1\t0\n"
        "GOLF\tball/golf\tball-golf\t1\tCOINS\t1\t0\n"
        "EYE\tball/eye\tball-eye\t10\tWOOD\t1\t0\n"
        "BOMB\tball/bomb\tball-bomb\t-4\tDIAMONDS\t1\t0\n"
        "YOYO\tball/yoyo\tball-yoyo\t15\tDIAMONDS\t2\n"
        "WHEEL\tball/wheel\tball-wheel\t15\tDIAMONDS\t2\t0\r\n");
    std::vector<std::string> errors;
    const std::vector<BallItem> parsed = BallCatalogue::Parse(in, &errors);
    // Only the first SOCCER line and WHEEL survive. A bad line is left out by itself and does not
    // stop the ones after it.
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[1].ballType, Balls::WHEEL);
    EXPECT_EQ(parsed[1].prize, (ResourceRequirement{Resource::DIAMONDS, 15}));
    EXPECT_EQ(errors.size(), 5u);
}

struct SoundLog : engine::SoundPlayer {
    std::vector<std::string> played;
    void PlayOneShot(std::string_view clip, float) override { played.emplace_back(clip); }
};

using BallShop = test::GameFixture;

// A ball at the price boundary, in coins and in diamonds: paid from the wallet as it is, counted
// once, never bought twice.
TEST_F(BallShop, BuyingAtThePriceBoundary) {
    struct Case {
        Balls ball;
        Resource currency;
        int32_t price, owned;
        bool buys;
    };
    const Case cases[] = {
        {Balls::SOCCER, Resource::COINS, 750, 750, true},
        {Balls::SOCCER, Resource::COINS, 750, 749, false},
        {Balls::BOMB, Resource::DIAMONDS, 50, 50, true},
        {Balls::BOMB, Resource::DIAMONDS, 50, 49, false},
    };
    for (const Case& c : cases) {
        // Soccer and bomb each appear twice. Without clearing the store, the second case would
        // find the ball already owned and could not test a refusal.
        store.DeleteAll();
        ResourcesMemory::SetResource(c.currency, c.owned);
        SoundLog sounds;
        auto& item = world.CreateObject("ball").AddComponent<BallShopItem>();
        item.ballType = c.ball;
        item.resourceRequirement = {c.currency, c.price};
        item.audioSource = &sounds;
        // A frame of zero length lets the new item start without any game time passing.
        world.Frame(0.0);
        item.OnTap();
        item.OnTap(); // owned: the second tap only chooses it
        const std::string what = std::string(BallName(c.ball)) + " with " + std::to_string(c.owned);
        EXPECT_EQ(BallsMemory::isBought(c.ball), c.buys) << what;
        // In the buying cases the wallet holds exactly the price, so it ends at 0, and a second
        // payment would show up. A refusal leaves it untouched.
        EXPECT_EQ(ResourcesMemory::GetResource(c.currency), c.buys ? 0 : c.owned) << what;
        EXPECT_EQ(StatsMemory::GetStat(Stat::FETCHER_COLLECTED_BALLS), c.buys ? 1 : 0) << what;
        // Buying also makes the ball the active one, while a refused ball leaves the basic one in
        // use.
        EXPECT_EQ(BallsMemory::getActiveBall(), c.buys ? c.ball : Balls::BASIC) << what;
        // There is one sound for each tap. With too little money the second tap is refused just as
        // the first was.
        const std::vector<std::string> heard =
            c.buys ? std::vector<std::string>{"coin", "pop"} : std::vector<std::string>{"refuse", "refuse"};
        EXPECT_EQ(sounds.played, heard) << what;
        // The item holds a pointer to sounds, which ends with this round of the loop, so the item
        // is removed first.
        world.Destroy(&item.gameObject());
        world.Frame(0.0);
    }
}

} // namespace
} // namespace tolvane
