/*
 * Tests small shared helpers: the tap guard, the helper display counter, the tag lists and the fog
 * presets. The first two depend on global clocks and preferences, so their fixture puts
 * hand-driven ones in place and the tests move time themselves. The tag and fog tests need no
 * shared state.
 */
#include "engine/core/Clocks.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/core/DelayedTouch.h"
#include "game/core/HelperUtils.h"
#include "game/core/Tags.h"

#include <gtest/gtest.h>

using tolvane::DelayedTouch;
using tolvane::HelperUtils;

// Hand-driven monotonic and wall clocks with a fresh store and tap guard.
class RunClockFixture : public ::testing::Test {
protected:
    // The globals are given pointers to this fixture's members, so TearDown has to clear them
    // before the members are destroyed. The guard's state is static and outlives a test, hence a
    // reset on both sides.
    void SetUp() override {
        engine::SetPrefs(&store);
        engine::SetMonotonicClock(&mono);
        engine::SetWallClock(&wall);
        DelayedTouch::Reset();
    }
    void TearDown() override {
        engine::SetPrefs(nullptr);
        engine::SetMonotonicClock(nullptr);
        engine::SetWallClock(nullptr);
        DelayedTouch::Reset();
    }
    // The manual clock counts in seconds. Only the monotonic clock moves here; the wall clock
    // stays put.
    void AdvanceMs(double ms) { mono.Advance(ms / 1000.0); }

    engine::MemoryStore store;
    engine::ManualMonotonicClock mono;
    engine::ManualWallClock wall{1'700'000'000'000};
};

using DelayedTouchTest = RunClockFixture;

// An accepted press closes the guard for 50 ms: at 49 ms it still refuses, at 50 it is open. A
// refused press does not restart the wait, or the press at 60 ms would come only 30 ms after the
// refused one and fail.
TEST_F(DelayedTouchTest, OneGuardForAllButtons) {
    // The first press of a run is accepted even at the clock's very start.
    EXPECT_TRUE(DelayedTouch::TryTouch());
    AdvanceMs(30);
    EXPECT_FALSE(DelayedTouch::TryTouch()); // another button 30 ms later
    AdvanceMs(30);
    EXPECT_TRUE(DelayedTouch::TryTouch()); // 60 ms after the accepted press
    AdvanceMs(49);
    EXPECT_TRUE(DelayedTouch::CannotTouch());
    AdvanceMs(1);
    EXPECT_FALSE(DelayedTouch::CannotTouch());
}

// The guard must measure on the monotonic clock. By the wall clock, the time since the last press
// would be negative, and buttons would stay blocked for about an hour.
TEST_F(DelayedTouchTest, WallClockSetBackDoesNotBlockButtons) {
    EXPECT_TRUE(DelayedTouch::TryTouch());
    wall.Advance(-3'600'000); // the player sets the phone's clock back an hour
    AdvanceMs(60);
    EXPECT_TRUE(DelayedTouch::TryTouch());
}

using HelperUtilsTest = RunClockFixture;

TEST_F(HelperUtilsTest, SwitchDefaultsOnAndCounterDisablesPastItsMaximum) {
    EXPECT_TRUE(HelperUtils::AreHelpersEnabled());
    HelperUtils::ToggleHelpers();
    EXPECT_FALSE(HelperUtils::AreHelpersEnabled());
    HelperUtils::ToggleHelpers();
    EXPECT_TRUE(HelperUtils::AreHelpersEnabled());

    const std::string disabledKey = std::string(HelperUtils::KEY_IS_DISABLED_PREFIX) + "eggTap";
    // Reaching the maximum is still allowed: three displays with a maximum of 3 write no disabled
    // key, and the fourth writes 1.
    for (int i = 0; i < 3; ++i) HelperUtils::IncrementDisplays("eggTap", 3);
    EXPECT_EQ(HelperUtils::GetDisplays("eggTap"), 3);
    EXPECT_FALSE(store.HasKey(disabledKey));
    HelperUtils::IncrementDisplays("eggTap", 3);
    EXPECT_EQ(store.GetInt(disabledKey), 1);
    EXPECT_EQ(HelperUtils::GetDisplays("ladle"), 0);
    EXPECT_FALSE(HelperUtils::IsDisabled("eggTap"));
}

TEST(TagsTest, ExcludedSurfaceLists) {
    using tolvane::Tags;
    for (auto tag : {"Dragon", "forest", "Collectable", "Obstacle", "Poop", "Building"})
        EXPECT_TRUE(Tags::IsExcludedTargetSelection(tag)) << tag;
    EXPECT_FALSE(Tags::IsExcludedTargetSelection("terrain"));
    EXPECT_TRUE(Tags::IsExcludedDragonWalk("forest"));
    EXPECT_TRUE(Tags::IsExcludedDragonWalk("Building"));
    // The two lists differ: Poop cannot be picked as a target, but the dragon may walk over it.
    EXPECT_FALSE(Tags::IsExcludedDragonWalk("Poop"));
}

#include "game/core/FogUtils.h"

TEST(FogUtilsTest, PresetsSetColourAndDistances) {
    engine::FogSettings fog;
    fog.enabled = false;
    tolvane::FogUtils::EnableFog(fog);
    tolvane::FogUtils::SetFeederDistances(fog);
    EXPECT_TRUE(fog.enabled);
    EXPECT_EQ(fog.color.ToRgba(), engine::PackRgba(83, 109, 118, 255));
    EXPECT_EQ(fog.start, 25.0f);
    EXPECT_EQ(fog.end, 100.0f);
    // Changing to the default distances first moves start to 75, so the 25 checked at the end
    // proves that the egg game preset sets its own distances along with the colour.
    tolvane::FogUtils::SetDefaultDistances(fog);
    EXPECT_EQ(fog.start, 75.0f);
    EXPECT_EQ(fog.end, 225.0f);
    tolvane::FogUtils::EnableEggGameFog(fog);
    EXPECT_EQ(fog.color.ToRgba(), engine::PackRgba(72, 85, 73, 255));
    EXPECT_EQ(fog.start, 25.0f);
    EXPECT_EQ(fog.end, 300.0f);
}
