/*
 * Follows resource pop-ups and achievement banners from the grant or statistic that causes them
 * until they are gone. The fixture registers a template for each kind, creates the tagged services
 * and runs one frame of zero length. Tests then advance the world with Play and count the live
 * objects, with game time stopped to show that the timers run on real time.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/Tags.h"
#include "game/economy/Granter.h"
#include "game/economy/ResourceNotification.h"
#include "game/economy/ResourceService.h"
#include "game/economy/ResourcesMemory.h"
#include "game/progression/AchievementNotification.h"
#include "game/progression/AchievementsService.h"
#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"

#include <cmath>

namespace tolvane {
namespace {

// A scene with the resource and achievements services and their pop-up templates.
class Notifications : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Time::Reset();
        engine::Templates::Register("ui/resourceNotification",
                                    [](engine::GameObject& root) { root.AddComponent<ResourceNotification>(); });
        engine::Templates::Register("ui/achievementNotification",
                                    [](engine::GameObject& root) { root.AddComponent<AchievementNotification>(); });
        auto& resources = world.CreateObject("Resources");
        resources.SetTag(std::string(Tags::RESOURCE_SERVICE));
        resources.AddComponent<ResourceService>();
        auto& achievements = world.CreateObject("Achievements");
        achievements.SetTag(std::string(Tags::ACHIEVEMENTS_SERVICE));
        service = &achievements.AddComponent<AchievementsService>();
        world.Frame(0.0);
    }
    void TearDown() override {
        // Time scale and templates are static and outlive the fixture. The tests leave the scale
        // at 0, which would freeze game time for whatever runs next.
        engine::Time::setTimeScale(1.0f);
        engine::Templates::Clear();
        GameFixture::TearDown();
    }
    // Frames of an eighth of a second add up exactly, so the timers' boundaries are sharp.
    void Play(double seconds, double step = 0.125) {
        // The frame count is rounded, so a quotient that falls just under a whole number does not
        // lose a frame. Play(0.875) runs 7 frames.
        for (long n = std::lround(seconds / step); n > 0; --n) world.Frame(step);
    }
    template <class T> std::vector<T*> All() { return world.FindObjectsOfType<T>(); }

    AchievementsService* service = nullptr;
};

TEST_F(Notifications, GrantPopupShowsItsAmountAndIconThenGoes) {
    Granter::grantResource(Resource::BEEF_STEAK, 3);
    Granter::grantCoins(20);
    auto popups = All<ResourceNotification>();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0]->CounterText(), "x 3");
    EXPECT_EQ(popups[0]->resourceSprite, "icon-steak");
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 20);
    int hides = 0;
    popups[0]->onHide = [&] { ++hides; };
    engine::Time::setTimeScale(0.0f); // a result panel stops game time; pop-ups go on
    Play(2.0);
    EXPECT_EQ(hides, 1);
    // Hiding and removal are separate steps: after 2 s onHide has fired once but both objects
    // still exist, and by 4 s both are gone.
    EXPECT_EQ(All<ResourceNotification>().size(), 2u);
    Play(2.0);
    EXPECT_TRUE(All<ResourceNotification>().empty());
}

TEST_F(Notifications, UnlockedAchievementsAppearOneASecondInRealTime) {
    engine::Time::setTimeScale(0.0f);
    StatsMemory::SetStat(Stat::TRAINER_LEVEL, 20); // unlocks two at once
    // Both unlocks wait in the service's queue, and no banner exists yet.
    EXPECT_EQ(service->waiting(), 2u);
    // Seven frames stop just short of the first second, and the eighth reaches it.
    Play(0.875);
    EXPECT_TRUE(All<AchievementNotification>().empty());
    Play(0.125);
    auto banners = All<AchievementNotification>();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->description().id, AchievementId::TRAINER_LVL1);
    Play(1.0);
    banners = All<AchievementNotification>();
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[1]->description().id, AchievementId::TRAINER_LVL2);
    // The banners appeared at 1 s and 2 s and live 7 s each. This brings the clock to 8.875 s,
    // past the first one's end at 8 s, and the next frame reaches the second one's end at 9 s.
    Play(6.875); // five seconds shown, two hiding
    EXPECT_EQ(All<AchievementNotification>().size(), 1u);
    Play(0.125);
    EXPECT_TRUE(All<AchievementNotification>().empty());
}

} // namespace
} // namespace tolvane
