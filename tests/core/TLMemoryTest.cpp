/*
 * Checks the typed layer over the key-value store and the game settings built on it. TLMemory
 * turns booleans, longs, positions and colours into stored integers or text, and each getter has
 * its own rule for a missing or damaged entry. GameMemory adds settings that depend on the wall
 * clock, such as the last run time and the advertisement gate. The fixture supplies the store and
 * a clock moved by hand; flush counts show which writes are pushed out at once.
 */
#include "game/core/GameClock.h"
#include "game/core/GameMemory.h"
#include "game/core/MemKeys.h"
#include "game/core/TLMemory.h"
#include "support/StoreFixture.h"

using tolvane::GameMemory;
using tolvane::MemKeys;
using tolvane::TLMemory;

using TLMemoryTest = StoreFixture;
using GameMemoryTest = StoreFixture;

TEST_F(TLMemoryTest, BooleansOnlyOneIsTrue) {
    EXPECT_FALSE(TLMemory::getBool("b"));
    EXPECT_TRUE(TLMemory::getBool("b", true));
    for (int stored : {2, -1, 0}) {
        store.SetInt("b", stored);
        EXPECT_FALSE(TLMemory::getBool("b")) << stored;
        // The default applies to a missing key alone. Once something is stored, a value other than
        // the integer 1 reads as false even when the default is true.
        EXPECT_FALSE(TLMemory::getBool("b", true)) << stored;
    }
    store.SetString("b", "1");
    EXPECT_FALSE(TLMemory::getBool("b", true)); // present but not an integer 1
    TLMemory::setBool("b", true);
    EXPECT_EQ(store.GetInt("b"), 1);
    EXPECT_TRUE(TLMemory::getBool("b"));
}

TEST_F(TLMemoryTest, LongsAreDecimalTextAndBadTextReadsAsDefault) {
    // The number does not fit into 32 bits, so it shows that the full 64-bit value survives the
    // store.
    TLMemory::setLong("t", -1234567890123);
    EXPECT_EQ(store.GetString("t"), "-1234567890123");
    EXPECT_EQ(TLMemory::getLong("t", 5), -1234567890123);
    EXPECT_EQ(TLMemory::getLong("missing", 42), 42);
    store.SetString("t", "soon");
    EXPECT_EQ(TLMemory::getLong("t", 42), 42);
    // A value of the wrong type is treated like unreadable text: the caller's default comes back,
    // not 17.
    store.SetInt("t", 17); // an integer, not text
    EXPECT_EQ(TLMemory::getLong("t", 42), 42);
}

TEST_F(TLMemoryTest, PositionsReadDefaultWhenMissingOrUnreadable) {
    const glm::vec3 def(508, 0.1f, 526);
    EXPECT_EQ(TLMemory::getVector3("p", def), def);
    TLMemory::setVector3("p", {1, 2, 3});
    EXPECT_EQ(TLMemory::getVector3("p", def), glm::vec3(1, 2, 3));
    // This is not Base64, so the default is returned, as for a missing key.
    store.SetString("p", "***");
    EXPECT_EQ(TLMemory::getVector3("p", def), def);

    const int flushes = store.FlushCount();
    TLMemory::setVector3NoFlush("p", {4, 5, 6});
    // The new position can be read back at once, but it is not flushed. A caller of this form has
    // to see to a flush later.
    EXPECT_EQ(store.FlushCount(), flushes);
    EXPECT_EQ(TLMemory::getVector3("p", def), glm::vec3(4, 5, 6));
}

TEST_F(TLMemoryTest, EmptyPositionListRemovesTheKey) {
    std::vector<glm::vec3> list{{1, 2, 3}, {4, 5, 6}};
    TLMemory::setVector3List("l", list);
    EXPECT_EQ(TLMemory::getVector3List("l"), list);
    list.pop_back();
    TLMemory::setVector3List("l", list);
    EXPECT_EQ(TLMemory::getVector3List("l"), list);
    list.pop_back();
    const int flushes = store.FlushCount();
    // Saving an empty list deletes the entry instead of storing an empty record. The deletion
    // still flushes once, or the old list could come back after a restart.
    TLMemory::setVector3List("l", list);
    EXPECT_FALSE(store.HasKey("l"));
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_TRUE(TLMemory::getVector3List("l").empty());
}

TEST_F(TLMemoryTest, ColoursWithDefault) {
    const engine::Color def(0.2f, 0.4f, 0.6f, 1);
    EXPECT_EQ(TLMemory::getColor("c", def), def);
    // Empty text counts as no colour and gives the default. Text that is present but does not
    // parse gives opaque black instead, as the last check shows.
    store.SetString("c", "");
    EXPECT_EQ(TLMemory::getColor("c", def), def);
    TLMemory::setColor("c", {1, 0, 0, 1});
    EXPECT_EQ(store.GetString("c"), "FF0000FF");
    EXPECT_EQ(TLMemory::getColor("c", def), engine::Color(1, 0, 0, 1));
    store.SetString("c", "zz");
    EXPECT_EQ(TLMemory::getColor("c", def), engine::Color(0, 0, 0, 1));
}

TEST_F(TLMemoryTest, SettersAndUpdatesFlush) {
    int flushes = store.FlushCount();
    TLMemory::setFloat("f", 1.5f);
    TLMemory::setInt("i", 3);
    TLMemory::setString("s", "x");
    TLMemory::updateFloat("f", 2.0f);
    TLMemory::updateInt("i", -5);
    TLMemory::updateFloat("fresh", 0.25f);
    TLMemory::updateInt("freshI", 9);
    // Seven calls, seven flushes: setters and updates alike flush once per call.
    EXPECT_EQ(store.FlushCount(), flushes + 7);
    // Updates add to the stored value: 1.5 + 2.0 = 3.5 and 3 - 5 = -2. A missing key counts as 0,
    // so the fresh ones hold just the amount added.
    EXPECT_FLOAT_EQ(store.GetFloat("f"), 3.5f);
    EXPECT_EQ(store.GetInt("i"), -2);
    EXPECT_FLOAT_EQ(store.GetFloat("fresh"), 0.25f);
    EXPECT_EQ(store.GetInt("freshI"), 9);
}

TEST_F(GameMemoryTest, LastRunTimeDefaultsToNowAndDoesNotFlush) {
    EXPECT_EQ(GameMemory::getLastGameRunTime(), clock.NowMs());
    clock.Advance(1000);
    // Reading the default does not store it, so the answer keeps moving with the clock until a
    // time is set.
    EXPECT_EQ(GameMemory::getLastGameRunTime(), clock.NowMs()); // still nothing stored

    const int flushes = store.FlushCount();
    GameMemory::setLastGameRunTime(-42); // a device clock before 1970
    EXPECT_EQ(store.FlushCount(), flushes);
    EXPECT_EQ(store.GetString(MemKeys::GAME_LAST_RUN_TIME), "-42");
    EXPECT_EQ(GameMemory::getLastGameRunTime(), -42);
}

TEST_F(GameMemoryTest, RestoredFlag) {
    EXPECT_FALSE(GameMemory::IsDragonRestored());
    GameMemory::SetDragonAsRestored();
    EXPECT_TRUE(GameMemory::IsDragonRestored());
    // The key is spelled out because existing saves use it; under a different name a restored
    // dragon would read as not restored.
    EXPECT_EQ(store.GetInt("tlXXoldXXgmxrestoredX"), 1);
}

TEST_F(GameMemoryTest, InterstitialGateNeedsVisitsAndDelay) {
    EXPECT_EQ(GameMemory::GetAdsTimestampDelay(), 0);
    EXPECT_TRUE(GameMemory::IsEnoughAdsDelay());
    for (int i = 0; i < 4; ++i) {
        // The check comes before the visit, so the loop covers 0 to 3 visits and the line after it
        // covers 4. The time condition already holds, since no advertisement has been shown.
        EXPECT_FALSE(GameMemory::CanShowAds()) << i;
        GameMemory::VisitGameplay();
    }
    EXPECT_EQ(GameMemory::GetVisitsInGameplay(), 4);
    EXPECT_FALSE(GameMemory::CanShowAds()); // more than four visits are needed
    GameMemory::VisitGameplay();
    EXPECT_TRUE(GameMemory::CanShowAds());

    // From here the visits stay sufficient, so the time alone decides.
    GameMemory::UpdateAdsTimestampDelay();
    EXPECT_EQ(store.GetString("tl2XXtimestampXXads"), std::to_string(clock.NowMs()));
    clock.Advance(GameMemory::ADS_DELAY);
    EXPECT_FALSE(GameMemory::CanShowAds()); // exactly fifteen minutes is not enough
    clock.Advance(1);
    EXPECT_TRUE(GameMemory::CanShowAds());
}

TEST_F(GameMemoryTest, GameClockFollowsTheInjectedWallClock) {
    // Times before 1970 are negative and must pass through unchanged: -5 + 15000 = 14995.
    clock.Set(-5);
    EXPECT_EQ(tolvane::GameClock::GetTime(), -5);
    clock.Advance(15000);
    EXPECT_EQ(tolvane::GameClock::GetTime(), 14995);
}
