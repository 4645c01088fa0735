/*
 * Plays the advertising paths without a real service: when an interstitial may load and show, how
 * a rewarded video pays out, the built-in house advertisements, and when the rating question
 * appears. In the world-based tests a fake client collects load requests, a test fills or fails
 * them and fires the ad's events, and components react in later frames. The store, the clocks and
 * the client are globals that point into the fixture, so they are installed before the world and
 * removed after it. The house advertisements need no world and are driven by Pump.
 */
#include "engine/core/Clocks.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Panel.h"
#include "game/core/GameMemory.h"
#include "game/core/UIUtils.h"
#include "game/core/MemKeys.h"
#include "game/core/TLMemory.h"
#include "game/economy/AdPanel.h"
#include "game/menu/RatingMemory.h"
#include "game/economy/ads/AdDispositor.h"
#include "game/economy/ads/AdInterstitial.h"
#include "game/economy/ads/Ads.h"
#include "game/economy/ads/AdsPump.h"
#include "game/economy/ads/HouseAds.h"
#include "game/pet/DragonMemory.h"
#include "game/core/DragonStadium.h"
#include "support/FakeAdClient.h"

#include <gtest/gtest.h>

#include <thread>

namespace tolvane {
namespace {

using test::FakeAdClient;

constexpr int64_t kTen = 1'766'484'000'000; // a morning, 10:00 UTC

class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetPrefs(&store);
        engine::SetWallClock(&wall);
        engine::SetMonotonicClock(&mono);
        engine::Time::Reset();
        Ads::SetClient(&client);
        world = std::make_unique<engine::World>();
        world->CreateObject(AdsPump::OBJECT_NAME).AddComponent<AdsPump>();
    }
    void TearDown() override {
        // Components may still use the client, the clocks and the store while they are destroyed,
        // so the world has to go before these are unhooked.
        world.reset();
        Ads::SetClient(nullptr);
        engine::SetMonotonicClock(nullptr);
        engine::SetWallClock(nullptr);
        engine::SetPrefs(nullptr);
    }
    void Step(double seconds = 1.0 / 60.0) {
        mono.Advance(seconds);
        // The wall clock takes whole milliseconds, so a frame of 1/60 s adds 16 and 60 frames add
        // 960. Tests that depend on exact wall times therefore set or advance that clock directly.
        wall.Advance(static_cast<int64_t>(seconds * 1000));
        world->Frame(seconds);
    }
    void StepFor(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) Step();
    }

    engine::MemoryStore store;
    engine::ManualWallClock wall{kTen};
    engine::ManualMonotonicClock mono;
    FakeAdClient client;
    std::unique_ptr<engine::World> world;
};

// A panel whose reward is a counter, with a repeating call of its own.
struct CountingPanel : AdPanel {
    int rewards = 0;
    // Counts a timer unrelated to advertising, to show that ending the panel's reward check leaves
    // other repeating calls alone.
    int ownTicks = 0;
    std::thread::id grantedOn;
    void Start() override {
        // The base class has its own start-up work, which this override would otherwise replace.
        AdPanel::Start();
        InvokeRepeating(
            "own-timer", [this] { ++ownTicks; }, 0.1f, 0.1f);
    }
    void HandleAdReward() override {
        ++rewards;
        grantedOn = std::this_thread::get_id();
    }
};

// ---- the interstitial gate ----

// Plays one run of the app: a fresh controller starts, and a scene with a dispositor opens.
struct RunOutcome {
    bool requested;
    bool shown;
};

class InterstitialGateTest : public AdsFixture {
protected:
    RunOutcome PlayRun() {
        // A new process begins without a controller. With the old one still registered, the new
        // controller would take itself for a duplicate and remove itself.
        AdInterstitial::instance = nullptr;
        auto& keeper = world->CreateObject("Interstitial");
        auto* controller = &keeper.AddComponent<AdInterstitial>();
        // Requests pile up in the client over several runs, so a new one is recognised by the
        // growing count.
        const std::size_t before = client.interstitialRequests.size();
        Step();
        const bool requested = client.interstitialRequests.size() > before;
        std::shared_ptr<FakeAdClient::FakeInterstitial> ad;
        // The request is answered before the scene opens, so that an advertisement is ready when
        // the dispositor starts.
        if (requested) ad = client.FillInterstitial();
        Step();
        world->CreateObject("Scene").AddComponent<AdDispositor>();
        Step();
        const bool shown = ad && ad->shows > 0;
        // The controller survives scene loads, so it has to be removed by hand or it would carry
        // over into the next run. The shared pointer keeps the fake ad readable until then.
        world->Destroy(keeper);
        Step();
        (void)controller;
        return {requested, shown};
    }
};

TEST_F(InterstitialGateTest, FirstFourHomeVisitsShowNothingAndTheFifthOpensTheGate) {
    for (int visit = 1; visit <= 4; ++visit) {
        GameMemory::VisitGameplay();
        RunOutcome run = PlayRun();
        // With too few visits the advertisement is not even loaded, rather than loaded and held
        // back.
        EXPECT_FALSE(run.requested) << "visit " << visit;
        EXPECT_FALSE(run.shown) << "visit " << visit;
    }
    GameMemory::VisitGameplay();
    RunOutcome fifth = PlayRun();
    EXPECT_TRUE(fifth.requested);
    EXPECT_TRUE(fifth.shown);
    // PlayRun takes another frame after the showing, so the stored time lies slightly before now;
    // 100 ms leaves room for that.
    EXPECT_GE(GameMemory::GetAdsTimestampDelay(), wall.NowMs() - 100) << "the time of showing is stored";
    EXPECT_LE(GameMemory::GetAdsTimestampDelay(), wall.NowMs());
}

TEST_F(InterstitialGateTest, FifteenMinutesOnTheWallClockStrictlyPassBetweenInterstitials) {
    // The visits are stored directly to satisfy that half of the gate, leaving the elapsed time to
    // decide.
    TLMemory::setInt(GameMemory::KEY_GAMEPLAY_VISITS, 5);
    ASSERT_TRUE(PlayRun().shown);
    const int64_t shownAt = GameMemory::GetAdsTimestampDelay();

    struct Case {
        int64_t sinceShown;
        bool opens;
    };
    for (Case c : {Case{60'000, false}, Case{GameMemory::ADS_DELAY, false}, Case{GameMemory::ADS_DELAY + 1, true}}) {
        // The offsets count from the stored time of showing, not from the start of the test, so
        // the frames played so far do not blur the boundary.
        wall.Set(shownAt + c.sinceShown);
        EXPECT_EQ(GameMemory::CanShowAds(), c.opens) << c.sinceShown;
    }
    // A run that starts too early loads nothing, even if the gate opens while it runs.
    wall.Set(shownAt + 5 * 60'000);
    // The gate is checked when the controller starts, and at 5 minutes it is closed, so no request
    // goes out.
    EXPECT_FALSE(PlayRun().requested);
    wall.Set(shownAt + 16 * 60'000);
    RunOutcome later = PlayRun();
    EXPECT_TRUE(later.requested);
    EXPECT_TRUE(later.shown);
}

TEST_F(InterstitialGateTest, TheControllerSurvivesSceneLoadsAndADuplicateRemovesItself) {
    engine::Scenes::Register("Plain", [](engine::World& w) { w.CreateObject("Plain"); });
    // The instance is static, so a controller left by an earlier test would make this first one
    // the duplicate.
    AdInterstitial::instance = nullptr;
    world->CreateObject("First").AddComponent<AdInterstitial>();
    Step();
    AdInterstitial* first = AdInterstitial::instance;
    world->CreateObject("Second").AddComponent<AdInterstitial>();
    Step();
    EXPECT_EQ(AdInterstitial::instance, first);
    EXPECT_EQ(world->Find("Second"), nullptr);
    // Loading a scene clears ordinary objects out of the world; the controller has to stay, under
    // the same instance.
    world->LoadSceneNow("Plain");
    Step();
    EXPECT_EQ(AdInterstitial::instance, first);
    EXPECT_NE(world->Find("First"), nullptr);
    // The scene registry is global and would carry "Plain" into later tests.
    engine::Scenes::Clear();
}

// ---- rewarded videos ----

class RewardTest : public AdsFixture {
protected:
    CountingPanel* OpenPanel() {
        auto& object = world->CreateObject("Panel");
        auto* panel = &object.AddComponent<CountingPanel>();
        // Replacing the button frees the one before it, so an earlier panel has to be destroyed
        // before this is called again, as the loop over the cases does.
        button = std::make_unique<engine::Panel>("Video");
        // Assigned before the first frame, in which the panel starts and asks for a video.
        panel->videoButton = button.get();
        Step();
        EXPECT_FALSE(client.rewardedRequests.empty());
        ad = client.FillRewarded();
        // The panel looks at the video's state at intervals, so it needs a moment to notice that
        // one has arrived.
        StepFor(0.3);
        return panel;
    }
    std::unique_ptr<engine::Panel> button;
    std::shared_ptr<FakeAdClient::FakeRewarded> ad;
};

TEST_F(RewardTest, OneVideoGrantsOnceWhateverTheServiceReports) {
    // EarnReward alone decides: it grants once however often it is reported. Payment says nothing
    // about watching to the end, and neither its presence nor its order changes the result.
    struct Case {
        const char* name;
        std::function<void(FakeAdClient::FakeRewarded&)> events;
        int rewards;
    };
    const Case cases[] = {
        {"reward then paid",
         [](auto& a) {
             a.EarnReward();
             a.Paid(1200);
         },
         1},
        {"paid then reward",
         [](auto& a) {
             a.Paid(1200);
             a.EarnReward();
         },
         1},
        {"reward reported twice",
         [](auto& a) {
             a.EarnReward();
             a.EarnReward();
         },
         1},
        {"paid only", [](auto& a) { a.Paid(1200); }, 0},
        {"closed before the reward", [](auto& a) { a.Closed(); }, 0},
        {"failed to open", [](auto& a) { a.FailToOpen(); }, 0},
    };
    for (const Case& c : cases) {
        CountingPanel* panel = OpenPanel();
        EXPECT_FALSE(panel->IsVideoButtonGrey()) << c.name;
        panel->WatchAd();
        EXPECT_EQ(ad->shows, 1) << c.name;
        c.events(*ad);
        // The reward is picked up by a repeating check in the frame loop, so time has to pass
        // before counting.
        StepFor(1.0);
        EXPECT_EQ(panel->rewards, c.rewards) << c.name;
        world->Destroy(panel->gameObject());
        Step();
        // Drops requests left over from this case, so that the check in OpenPanel sees the next
        // panel's own request.
        client.rewardedRequests.clear();
    }
}

TEST_F(RewardTest, ARewardFromTheServicesThreadIsGrantedInsideAFrame) {
    CountingPanel* panel = OpenPanel();
    panel->WatchAd();
    std::thread service([this] { ad->EarnReward(); });
    // Joining first makes the count below meaningful: the event has certainly arrived, and the
    // reward is still outstanding because no frame has run.
    service.join();
    EXPECT_EQ(panel->rewards, 0);
    StepFor(0.5);
    EXPECT_EQ(panel->rewards, 1);
    // Game code expects the thread that runs the frames, so the service's thread may only leave a
    // note for the next check.
    EXPECT_EQ(panel->grantedOn, std::this_thread::get_id());
}

TEST_F(RewardTest, AfterARewardThePanelKeepsItsOwnTimersAndOffersTheNextVideo) {
    CountingPanel* panel = OpenPanel();
    panel->WatchAd();
    ad->EarnReward();
    StepFor(0.5);
    ASSERT_EQ(panel->rewards, 1);
    // The check stops once it has paid out, or it would go on polling for a reward that has been
    // dealt with.
    EXPECT_FALSE(panel->IsInvoking(AdPanel::REWARD_CHECK));
    const int ticks = panel->ownTicks;
    StepFor(0.5);
    EXPECT_GT(panel->ownTicks, ticks);
    // The used video cannot be shown again, so the button stays grey until another has loaded.
    EXPECT_TRUE(panel->IsVideoButtonGrey());

    ad->Closed();
    Step();
    // Closing the video is what asks for the next one; earning the reward alone does not lead to a
    // second request here.
    ASSERT_EQ(client.rewardedRequests.size(), 1u);
    auto next = client.FillRewarded();
    StepFor(0.5);
    EXPECT_FALSE(panel->IsVideoButtonGrey());
    panel->WatchAd();
    next->EarnReward();
    StepFor(0.5);
    EXPECT_EQ(panel->rewards, 2);
}

TEST_F(RewardTest, WithoutAVideoTheButtonIsGreyAndWatchingDoesNothing) {
    auto& object = world->CreateObject("Panel");
    auto* panel = &object.AddComponent<CountingPanel>();
    engine::Panel videoButton("Video");
    panel->videoButton = &videoButton;
    Step();
    client.FailRewarded();
    StepFor(0.5);
    EXPECT_TRUE(panel->IsVideoButtonGrey());
    EXPECT_EQ(videoButton.tint, UIUtils::asDisabledColor);
    panel->WatchAd();
    StepFor(0.5);
    EXPECT_EQ(panel->rewards, 0);
    // A press without a video must not start the check, which would have nothing to wait for.
    EXPECT_FALSE(panel->IsInvoking(AdPanel::REWARD_CHECK));
    // The panel points at a button local to this test, so it has to go before that button leaves
    // scope.
    world->Destroy(object);
    Step();
}

TEST_F(RewardTest, AVideoThatFinishesAfterThePanelClosedRewardsNobody) {
    CountingPanel* panel = OpenPanel();
    panel->WatchAd();
    world->Destroy(panel->gameObject());
    Step();
    // The event arrives after its panel has gone, so the callback must not reach into the panel.
    // The ad itself is expected to have been released.
    ad->EarnReward();
    StepFor(0.5); // nothing to crash into
    EXPECT_TRUE(ad->destroyed);
}

// ---- the house advertisements ----

TEST(HouseAdsTest, RewardedCardEarnsOnlyWhenItsCountdownRunsOut) {
    struct Case {
        double watched;
        bool earned;
    };
    // The countdown lasts 5 s: 4.9 earns nothing, exactly 5.0 earns the reward, and watching
    // longer adds no second one.
    for (Case c : {Case{0.0, false}, Case{4.9, false}, Case{5.0, true}, Case{12.0, true}}) {
        HouseAds house;
        std::shared_ptr<RewardedAd> ad;
        house.LoadRewarded("unit", [&](std::shared_ptr<RewardedAd> a, std::optional<AdError> e) {
            EXPECT_FALSE(e);
            ad = std::move(a);
        });
        EXPECT_FALSE(ad) << "loads complete on the next frame";
        // Load callbacks run inside Pump, so a caller can finish its own set-up before the answer
        // comes.
        house.Pump(0.016);
        ASSERT_TRUE(ad);
        int rewards = 0, closed = 0;
        ad->OnAdFullScreenContentClosed = [&] { ++closed; };
        ad->Show([&](const AdReward&) { ++rewards; });
        EXPECT_FALSE(ad->CanShowAd()) << "a video is shown once";
        // Time is fed in slices of up to 0.1 s, the last cut to what is left. The 1e-9 keeps
        // rounding in t from adding one more, nearly empty slice.
        for (double t = 0; t + 1e-9 < c.watched; t += 0.1) house.Pump(std::min(0.1, c.watched - t));
        // Running out does not take the card off the screen, not even after 12 s; Close has to do
        // that.
        ASSERT_TRUE(house.Showing());
        EXPECT_TRUE(house.Close()) << "a video can always be skipped";
        EXPECT_EQ(rewards, c.earned ? 1 : 0) << c.watched;
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(house.Showing());
    }
}

TEST(HouseAdsTest, InterstitialClosesOnlyAfterThreeSeconds) {
    HouseAds house;
    std::shared_ptr<InterstitialAd> ad;
    house.LoadInterstitial("unit", [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) { ad = a; });
    house.Pump(0.0);
    ASSERT_TRUE(ad);
    int closed = 0;
    ad->OnAdFullScreenContentClosed = [&] { ++closed; };
    ad->Show();
    house.Pump(2.9);
    // 0.1 s is left and shows as 1, so the seconds are rounded up and 0 does not appear while
    // closing is still refused.
    EXPECT_EQ(house.Showing()->SecondsLeft(), 1);
    EXPECT_FALSE(house.Close());
    // This brings the total to the full 3 s, at which point closing is allowed.
    house.Pump(0.1);
    EXPECT_TRUE(house.Close());
    EXPECT_EQ(closed, 1);
}

TEST(HouseAdsTest, SwitchedOffEveryLoadFails) {
    HouseAds house(false);
    int failures = 0;
    // A failure counts only if there is no ad and an error is given, which is the form callers
    // have to be able to rely on.
    house.LoadRewarded("unit", [&](std::shared_ptr<RewardedAd> a, std::optional<AdError> e) { failures += !a && e; });
    house.LoadInterstitial("unit",
                           [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError> e) { failures += !a && e; });
    // Failures too are delivered by Pump, not inside the load call.
    house.Pump(0.0);
    EXPECT_EQ(failures, 2);
}

TEST(HouseAdsTest, CardsTakeTurnsAndOnlyOneIsOnScreen) {
    HouseAds house;
    std::vector<std::shared_ptr<RewardedAd>> ads;
    for (int i = 0; i < 2; ++i)
        house.LoadRewarded("unit", [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ads.push_back(a); });
    house.Pump(0.0);
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_NE(ads[0]->GetResponseInfo(), ads[1]->GetResponseInfo());
    // The reward callback can be empty because the card is closed before its countdown has run.
    ads[0]->Show({});
    // The second card is loaded and unused; it is refused merely because another is on the screen,
    // and becomes available when that one closes.
    EXPECT_FALSE(ads[1]->CanShowAd());
    house.Close();
    EXPECT_TRUE(ads[1]->CanShowAd());
}

// ---- rating ----

class RatingTest : public AdsFixture {};

TEST_F(RatingTest, TheQuestionWaitsForADragonThreeMinutesOld) {
    EXPECT_FALSE(RatingMemory::CanShowPanel()) << "no dragon, no question";
    EXPECT_FALSE(RatingMemory::ShouldShowRatingButton());

    DragonMemory::setDragonStadium(DragonStadium::BABY);
    // A missing birth date must not be read as a birth long ago, which would make the dragon old
    // enough at once.
    EXPECT_FALSE(RatingMemory::CanShowPanel()) << "a dragon without a stored birth date";
    DragonMemory::setBirthDate(wall.NowMs() - 2 * 60'000);
    EXPECT_FALSE(RatingMemory::CanShowPanel());
    EXPECT_FALSE(RatingMemory::ShouldShowRatingButton());

    // Two minutes plus 60,001 ms make 180,001 ms, just past the three minutes.
    wall.Advance(60'001);
    EXPECT_TRUE(RatingMemory::CanShowPanel());
    EXPECT_TRUE(RatingMemory::ShouldShowRatingButton());

    // The panel offers itself once, while the button stays for a player who put the question off.
    // Rating is what removes the button.
    RatingMemory::SetRatingPanelAsShown(); // "Later"
    EXPECT_FALSE(RatingMemory::CanShowPanel());
    EXPECT_TRUE(RatingMemory::ShouldShowRatingButton());

    RatingMemory::Rate();
    EXPECT_FALSE(RatingMemory::ShouldShowRatingButton());
}

} // namespace
} // namespace tolvane
