/*
 * Checks the care screen's progress displays and its cool-down button through their numbers, with
 * nothing drawn. The number and horizontal bars are moved by direct Step calls and the cylinder by
 * SetValue, and the tests read back the value, fill or transform. The button needs a running
 * world: its fixture plays frames while moving a manual wall clock by the same span. Where the
 * clock advances without a frame, time is passing inside a pause, and the button must wait that
 * much longer.
 */
#include "engine/core/Clocks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "game/care/AnimatedHorizontalProgressBar.h"
#include "game/care/NumberProgressBar.h"
#include "game/care/ProgressCylinder.h"
#include "game/care/RadialDelayedButton.h"
#include "game/care/RadialProgressBar.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

constexpr float kFrame = 1.0f / 50.0f; // 20 ms: whole milliseconds on the wall clock

TEST(NumberProgressBarTest, CountsUpAtAQuarterPerSecondAndLandsExactlyOnTheTarget) {
    engine::Label text;
    NumberProgressBar bar;
    bar.textCounter = &text;
    bar.SetValue(100);
    int frames = 0;
    float previous = 0;
    // The cap of 1000 frames ends the loop if the bar stalls, so the test fails on the checks
    // below instead of hanging.
    while (bar.currentValue < 100 && frames < 1000) {
        bar.Step(kFrame);
        ++frames;
        // An ordinary step is 25 * 0.02 = 0.5. The bound allows two of them, 1.0, plus a little
        // for float rounding.
        EXPECT_LE(bar.currentValue - previous, 2 * 25.0f * kFrame + 1e-3f) << "25 a second; only the last step jumps";
        previous = bar.currentValue;
    }
    EXPECT_EQ(bar.currentValue, 100.0f);
    // 100 at 25 a second takes 4 s, which is 200 frames; two frames either way absorb rounding in
    // the summed steps.
    EXPECT_NEAR(frames, 4 * 50, 2);
    EXPECT_EQ(text.Text(), "100");
    bar.Step(kFrame);
    EXPECT_EQ(bar.currentValue, 100.0f) << "stays put";
}

TEST(NumberProgressBarTest, ShowsTiesRoundedToEven) {
    NumberProgressBar bar;
    // Rounding halves up would show 2.5 as 3; rounding to even gives 2, and 3.5 goes to 4. The
    // other two values simply go to the nearest integer.
    for (auto [value, shown] : {std::pair{2.5f, 2L}, {3.5f, 4L}, {2.4f, 2L}, {2.6f, 3L}}) {
        bar.currentValue = value;
        EXPECT_EQ(bar.Shown(), shown) << value;
    }
}

TEST(AnimatedHorizontalProgressBarTest, SmallIncrementsAddToWhatIsShownAndABarNeverEmptiesByItself) {
    engine::FillBar fill;
    AnimatedHorizontalProgressBar bar;
    bar.progressSlider = &fill;
    // Stirring: a small increment every frame for a second would ask for 60 % if added to the target.
    for (int i = 0; i < 50; ++i) {
        bar.UpdateCurrentValue(0.01f);
        bar.Step(kFrame);
    }
    // A frame moves the bar by at most 25 * 0.02 = 0.5, so 50 frames bring it to 25, which the
    // slider holds as a share, 0.25.
    EXPECT_NEAR(bar.currentValue, 25.0f, 0.5f);
    EXPECT_NEAR(fill.value, 0.25f, 0.01f);

    // The new target of 5 lies below the 25 or so on show. More than a second of steps must leave
    // the value exactly as it was; emptying the bar takes ResetValues.
    bar.SetProgressTargetValue(5);
    const float shown = bar.currentValue;
    for (int i = 0; i < 60; ++i) bar.Step(kFrame);
    EXPECT_EQ(bar.currentValue, shown);
    bar.ResetValues();
    EXPECT_EQ(fill.value, 0.0f);
}

TEST(ProgressCylinderTest, NothingDoneShowsLikeOnePercent) {
    engine::World world;
    engine::GameObject& gauge = world.CreateObject("gauge");
    ProgressCylinder cylinder;
    cylinder.progressBar = &gauge.transform();
    cylinder.maxValue = 2.0f;
    cylinder.SetValue(1);
    const glm::vec3 one = gauge.transform().localScale();
    const float y = gauge.transform().localPosition().y;
    for (float p : {0.0f, -5.0f}) {
        cylinder.SetValue(p);
        EXPECT_EQ(gauge.transform().localScale(), one) << p;
        EXPECT_EQ(gauge.transform().localPosition().y, y) << p;
    }
    cylinder.SetValue(50);
    // 50 % of the maxValue of 2.0 gives 1.0, for the height scale and the height position alike.
    EXPECT_FLOAT_EQ(gauge.transform().localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(gauge.transform().localPosition().y, 1.0f);
}

// ---- the cool-down button ----

struct PowerUpButton : RadialDelayedButton {
    int actions = 0;
    void OnButtonAction() override { ++actions; }
    float GetUpgradedDurationInSeconds() override { return 8.0f; }
    // This is in milliseconds, while the duration above is in seconds. The button opens after 15 s
    // in the tests, so this value sets the wait and not the 8 s.
    int64_t GetUpgradedActionDelay() override { return 15000; }
};

class CoolDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock goes in before the world exists, so that no component can start on another
        // time source.
        engine::SetWallClock(&wall);
        engine::Time::Reset();
        world = std::make_unique<engine::World>();
        auto& o = world->CreateObject("PowerUp");
        ring = &o.AddComponent<RadialProgressBar>();
        powerUp = &o.AddComponent<PowerUpButton>();
        powerUp->progressBar = ring;
        powerUp->button = &button;
        // Components start in this first frame, so the ring and the button have to be assigned
        // before it.
        world->Frame(kFrame);
    }
    void TearDown() override {
        // The world goes first, while the clock its components read is still installed. The global
        // pointer must then be cleared, because the clock is a member of this fixture.
        world.reset();
        engine::SetWallClock(nullptr);
    }
    // Plays frames of game and wall time until the button opens; returns the seconds it took.
    double SecondsUntilEnabled(double limit = 60.0) {
        // The limit stops a button that stays shut from looping for ever; the result is then about
        // 60 and fails the caller's comparison.
        double t = 0;
        while (!powerUp->IsEnabled() && t < limit) Frame(kFrame), t += kFrame;
        return t;
    }
    void Frame(double seconds) {
        // The added 0.5 rounds to the nearest millisecond. kFrame as a float is slightly under
        // 0.02, so plain truncation would give 19 ms a frame and lose 750 ms over 15 s.
        wall.Advance(static_cast<int64_t>(seconds * 1000.0 + 0.5));
        world->Frame(seconds);
    }

    engine::ManualWallClock wall{1'766'484'000'000};
    std::unique_ptr<engine::World> world;
    engine::Button button;
    RadialProgressBar* ring = nullptr;
    PowerUpButton* powerUp = nullptr;
};

TEST_F(CoolDownTest, OpensFifteenSecondsAfterItsLastUse) {
    EXPECT_FALSE(powerUp->IsEnabled());
    EXPECT_FALSE(button.interactable);
    EXPECT_NEAR(SecondsUntilEnabled(), 15.0, 0.05);
    EXPECT_TRUE(button.interactable);
    EXPECT_NEAR(ring->FillAmount(), 1.0f, 0.01f);
    powerUp->OnTap();
    EXPECT_EQ(powerUp->actions, 1);
    EXPECT_FALSE(powerUp->IsEnabled());
    EXPECT_EQ(ring->FillAmount(), 0.0f);
}

TEST_F(CoolDownTest, APauseMovesTheEndByThePausedSpan) {
    for (int i = 0; i < 5 * 50; ++i) Frame(kFrame);
    world->SetApplicationPaused(true);
    // Five seconds pass on the wall clock without a frame. With 5 s already played, 10 of the 15
    // must still remain.
    wall.Advance(5000);
    world->SetApplicationPaused(false);
    EXPECT_NEAR(SecondsUntilEnabled(), 10.0, 0.05) << "20 s after the last use, 5 of them paused";
}

// A pause panel open while the app leaves the screen and comes back: the cool-down waits from the
// panel's opening to its closing, not only while the app was away.
TEST_F(CoolDownTest, OverlappingPausesCountFromTheFirstToTheLast) {
    for (int i = 0; i < 5 * 50; ++i) Frame(kFrame);
    powerUp->OnPause(true); // the pause panel
    wall.Advance(2000);
    world->SetApplicationPaused(true);
    wall.Advance(3000);
    world->SetApplicationPaused(false);
    // The panel is still open here, so these 4 s count as paused too: 2 + 3 + 4 = 9. Counting just
    // the app's own 3 s would leave 4 s to wait instead of 10.
    wall.Advance(4000);
    powerUp->OnPause(false); // resumed from the panel
    powerUp->OnPause(false); // a stray resume changes nothing
    EXPECT_NEAR(SecondsUntilEnabled(), 10.0, 0.05) << "9 s paused in all";
}

TEST_F(CoolDownTest, ALongFrameOverTheEndStillOpensTheButton) {
    Frame(14.0);
    EXPECT_FALSE(powerUp->IsEnabled());
    Frame(2.0); // lands past the delay and its 100 ms ring window at once
    EXPECT_TRUE(powerUp->IsEnabled());
}

} // namespace
} // namespace tolvane
