#include "engine/platform/InputRouter.h"

#include "engine/core/World.h"
#include "engine/input/BackKey.h"
#include "engine/input/GestureListener.h"
#include "engine/ui/UiRoot.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
// Which interface fingers went down and came up, in order.
struct Fingers : GestureListener {
    std::vector<int> down, up;
    void OnFinger(const FingerGesture& g) override { (g.down ? down : up).push_back(g.id); }
    int taps = 0;
    void OnTap(const TapGesture&) override { ++taps; }
};
} // namespace

// Every platform's touches (SDL's and the browser's) reach the interface through the router: each finger on
// the glass is a finger of its own, never the mouse's 0, and a platform finger lifted and put down again is a
// new finger, so a tap is never read as the end of an earlier press.
TEST(InputRouter, TouchesAreFingersOfTheirOwnAndALiftedFingerStartsAnew) {
    World world;
    UiRoot& ui = UiRoot::Of(world);
    ui.Canvas().SetScreenSize(540, 960);
    Fingers fingers;
    ui.Gestures().AddListener(&fingers);
    InputRouter router(world);

    router.Touch(7, {100, 100}, PointerEvent::Type::DOWN, 0.0);
    router.Touch(9, {300, 100}, PointerEvent::Type::DOWN, 0.0);
    world.Frame(1.0 / 60);
    router.Touch(7, {100, 100}, PointerEvent::Type::UP, 0.1);
    router.Touch(9, {300, 100}, PointerEvent::Type::UP, 0.1);
    world.Frame(1.0 / 60);
    router.Touch(7, {120, 100}, PointerEvent::Type::DOWN, 0.0);
    router.MouseButton({50, 50}, PointerEvent::Button::LEFT, true, 0.2);
    world.Frame(1.0 / 60);

    ASSERT_EQ(fingers.down.size(), 4u);
    EXPECT_NE(fingers.down[0], fingers.down[1]);
    EXPECT_EQ(fingers.up, (std::vector<int>{fingers.down[0], fingers.down[1]}));
    EXPECT_NE(fingers.down[2], fingers.down[0]) << "a finger put down again is a new one";
    EXPECT_EQ(fingers.down[3], 0) << "the mouse is finger 0";
    for (int i = 0; i < 3; ++i) EXPECT_NE(fingers.down[size_t(i)], 0);
    ui.Gestures().RemoveListener(&fingers);
}

// A tap is timed by the platform's clock, not by the frames that carry it: a finger that goes down just after
// a slow frame and lifts a tenth of a second later is a tap, on the glass and with the mouse, however long the
// frames around it took; a finger really held past the tap time is still no tap, even in quick frames.
TEST(InputRouter, ATapIsTimedByThePlatformsClockNotBySlowFrames) {
    struct Case {
        const char* what;
        bool mouse;
        double slowFrame; // seconds the frame before the finger goes down took
        double held; // seconds between down and up on the platform's clock
        int taps;
    };
    const Case cases[] = {
        {"a quick tap after a slow frame", false, 0.6, 0.1, 1},
        {"a quick click after a slow frame", true, 0.6, 0.1, 1},
        {"a quick tap in quick frames", false, 1.0 / 60, 0.1, 1},
        {"a long press in quick frames", false, 1.0 / 60, 0.7, 0},
    };
    for (const Case& c : cases) {
        World world;
        UiRoot& ui = UiRoot::Of(world);
        ui.Canvas().SetScreenSize(540, 960);
        Fingers fingers;
        ui.Gestures().AddListener(&fingers);
        InputRouter router(world);
        auto press = [&](bool down, double at) {
            if (c.mouse)
                router.MouseButton({200, 300}, PointerEvent::Button::LEFT, down, at);
            else
                router.Touch(3, {200, 300}, down ? PointerEvent::Type::DOWN : PointerEvent::Type::UP, at);
        };
        world.Frame(1.0 / 60);
        // The finger went down while this frame ran; the page hands it over once the frame is done.
        press(true, 50.0);
        world.Frame(c.slowFrame);
        // Quick frames for as long as the finger is held, then it lifts.
        for (double t = 0; t < c.held; t += 1.0 / 60) world.Frame(1.0 / 60);
        press(false, 50.0 + c.held);
        world.Frame(1.0 / 60);
        EXPECT_EQ(fingers.taps, c.taps) << c.what;
        ui.Gestures().RemoveListener(&fingers);
    }
}

TEST(InputRouter, EscapeAndThePhonesBackKeyAreTheBackKeyOnRelease) {
    World world;
    InputRouter router(world);
    BackKey::Clear();
    for (InputRouter::Key key : {InputRouter::Key::ESCAPE, InputRouter::Key::BACK}) {
        router.KeyDown(key);
        EXPECT_FALSE(BackKey::ConsumeRelease()) << "not while it is held";
        router.KeyUp(key);
        EXPECT_TRUE(BackKey::ConsumeRelease());
    }
    router.KeyUp(InputRouter::Key::ENTER);
    EXPECT_FALSE(BackKey::ConsumeRelease());
}

// The back key is asked for once a frame: a release must survive one slow frame (a scene loading,
// a busy phone, a browser tab under load) and still be forgotten when nobody asks for it at all.
TEST(InputRouter, ABackKeyReleaseOutlivesOneSlowFrameButNotAnIdleStretch) {
    struct Case {
        const char* what;
        std::vector<double> framesBeforeAsking; // the frames' lengths in seconds
        bool counts;
    };
    const Case cases[] = {
        {"asked in the next quick frame", {1.0 / 60}, true},
        {"asked in the next frame after a one-second frame", {1.0}, true},
        {"asked within a quarter second of quick frames", {0.05, 0.05, 0.05}, true},
        {"asked only after several slow frames", {0.3, 0.3, 0.3}, false},
        {"asked after a second of quick frames", std::vector<double>(60, 1.0 / 60), false},
    };
    for (const Case& c : cases) {
        World world;
        InputRouter router(world);
        world.Frame(1.0 / 60);
        BackKey::Clear();
        router.KeyDown(InputRouter::Key::ESCAPE);
        router.KeyUp(InputRouter::Key::ESCAPE);
        for (double seconds : c.framesBeforeAsking) world.Frame(seconds);
        EXPECT_EQ(BackKey::ConsumeRelease(), c.counts) << c.what;
    }
}
