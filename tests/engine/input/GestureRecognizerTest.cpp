/*
 * Feeds made-up pointer events to a GestureRecognizer and checks which gestures its listeners
 * hear. Events are queued with Push and handled in Dispatch, where a press over the canvas can
 * click its button and the listener is told of taps, flicks, drags, pinches and twists. Each event
 * carries its own time, so durations are exact and no test has to wait.
 */
#include "engine/input/GestureRecognizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

using namespace engine;

namespace {
using Type = PointerEvent::Type;
using Btn = PointerEvent::Button;

PointerEvent Ev(Type t, double time, glm::vec2 p, int id = 0, Btn b = Btn::TOUCH) {
    PointerEvent e;
    e.type = t;
    e.time = time;
    e.position = p;
    e.id = id;
    e.button = b;
    return e;
}

// Keeps a copy of every gesture in the order heard, so front() and back() give the first and last
// phase of a drag, pinch or twist.
struct Recorder : GestureListener {
    std::vector<TapGesture> taps;
    std::vector<ObjectTapGesture> objectTaps;
    std::vector<FlickGesture> flicks;
    std::vector<DragGesture> drags;
    std::vector<PinchGesture> pinches;
    std::vector<TwistGesture> twists;
    int fingersDown = 0, fingersUp = 0;
    void OnTap(const TapGesture& g) override { taps.push_back(g); }
    void OnObjectTap(const ObjectTapGesture& g) override { objectTaps.push_back(g); }
    void OnFlick(const FlickGesture& g) override { flicks.push_back(g); }
    void OnDrag(const DragGesture& g) override { drags.push_back(g); }
    void OnPinch(const PinchGesture& g) override { pinches.push_back(g); }
    void OnTwist(const TwistGesture& g) override { twists.push_back(g); }
    void OnFinger(const FingerGesture& g) override { (g.down ? fingersDown : fingersUp)++; }
};

struct Fixture {
    UiCanvas canvas;
    GestureRecognizer g;
    Recorder r;
    Button* button;
    int clicks = 0;
    Fixture() {
        button = &canvas.Root().Add<Button>("ui", "UI");
        // Covers 0 to 200 both ways, so {100, 100} is over the button while the other points used
        // in these tests are over the scene.
        button->transform = RectTransform::At({0, 0}, {0, 0}, {200, 200});
        button->onClick = [this] { ++clicks; };
        canvas.Update(0);
        g.SetCanvas(&canvas);
        g.AddListener(&r);
    }
    // All the events wait in the queue until one Dispatch, so a press and its release may be
    // handled in the same call.
    void Run(std::initializer_list<PointerEvent> events) {
        for (const auto& e : events) g.Push(e);
        g.Dispatch();
    }
};
} // namespace

TEST(Gestures, TapsOverTheSceneAndOverTheInterface) {
    Fixture f;
    static int dragon = 0;
    f.g.SetRayCast([](glm::vec2 p) -> std::optional<GestureRecognizer::Pick> {
        // Answers only right of x = 500, so the first tap, released at x = 610, finds an object
        // there.
        if (p.x > 500) return GestureRecognizer::Pick{reinterpret_cast<GameObject*>(&dragon), {1, 2, 3}};
        return std::nullopt;
    });
    // The finger wanders about 11 units in 0.1 s, which must still count as a tap and not as a
    // drag.
    f.Run({Ev(Type::DOWN, 0, {600, 600}), Ev(Type::MOVE, 0.05, {610, 605}), Ev(Type::UP, 0.1, {610, 605})});
    ASSERT_EQ(f.r.taps.size(), 1u);
    EXPECT_FALSE(f.r.taps[0].beganOverUi);
    ASSERT_EQ(f.r.objectTaps.size(), 1u);
    EXPECT_EQ(f.r.objectTaps[0].point, glm::vec3(1, 2, 3));
    // Over a button: the button is clicked, the tap says so, and no ray is cast into the scene.
    f.Run({Ev(Type::DOWN, 1, {100, 100}), Ev(Type::UP, 1.1, {100, 100})});
    ASSERT_EQ(f.r.taps.size(), 2u);
    EXPECT_TRUE(f.r.taps[1].beganOverUi);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(f.r.objectTaps.size(), 1u);
    // Too slow for a tap.
    f.Run({Ev(Type::DOWN, 2, {300, 300}), Ev(Type::UP, 3, {300, 300})});
    EXPECT_EQ(f.r.taps.size(), 2u);
    // Finger reports do not depend on the outcome: the scene tap, the button tap and the slow
    // press each add one down and one up.
    EXPECT_EQ(f.r.fingersDown, 3);
    EXPECT_EQ(f.r.fingersUp, 3);
}

TEST(Gestures, FlicksAndDrags) {
    struct Case {
        const char* what;
        glm::vec2 to;
        double duration;
        bool flick;
    } cases[] = {
        {"quick swipe up", {500, 1000}, 0.2, true},
        {"quick swipe right", {900, 1500}, 0.3, true},
        {"slow drag ending at rest", {500, 1000}, 2.0, false},
        {"short quick nudge", {545, 1500}, 0.1, false},
    };
    for (const Case& c : cases) {
        // A fresh recognizer and recorder for each case, so the counts below start from zero.
        Fixture f;
        const glm::vec2 from{500, 1500};
        f.g.Push(Ev(Type::DOWN, 0, from));
        for (int i = 1; i <= 10; ++i) {
            // Slow drags come to rest before release.
            float t = c.flick ? float(i) / 10 : std::min(1.0f, float(i) / 8);
            // In the slow drag the factor reaches 1 at i = 8, which is 1.6 s, so the finger stays
            // put for the last 0.4 s and has no speed left at release.
            f.g.Push(Ev(Type::MOVE, c.duration * i / 10, from + (c.to - from) * t));
        }
        f.g.Push(Ev(Type::UP, c.duration, c.to));
        f.g.Dispatch();
        ASSERT_EQ(f.r.flicks.size(), c.flick ? 1u : 0u) << c.what;
        if (c.flick) {
            // y grows downwards, so the swipe up from 1500 to 1000 has the direction {0, -1}.
            glm::vec2 dir = glm::normalize(c.to - from);
            EXPECT_NEAR(f.r.flicks[0].direction.x, dir.x, 1e-4) << c.what;
            EXPECT_NEAR(f.r.flicks[0].direction.y, dir.y, 1e-4) << c.what;
            EXPECT_NEAR(f.r.flicks[0].duration, c.duration, 1e-6) << c.what;
        }
        EXPECT_TRUE(f.r.taps.empty()) << c.what;
        // The cases travel 500, 400, 500 and 45 units, so for the nudge the value of kTapTravel
        // decides whether drags are expected.
        if (glm::distance(from, c.to) >= GestureRecognizer::kTapTravel) {
            ASSERT_GE(f.r.drags.size(), 2u) << c.what;
            EXPECT_EQ(f.r.drags.front().phase, GesturePhase::BEGAN);
            EXPECT_EQ(f.r.drags.back().phase, GesturePhase::ENDED);
            EXPECT_EQ(f.r.drags.back().position, c.to);
        }
    }
}

TEST(Gestures, TwoFingerPinchAndTwistAndTheirMouseForms) {
    Fixture f;
    // Fingers 200 apart horizontally, then 400 apart and turned a quarter clockwise.
    f.Run({Ev(Type::DOWN, 0, {400, 1000}, 1), Ev(Type::DOWN, 0.01, {600, 1000}, 2)});
    // The two fingers move one event after the other, so the checks below look at the final totals
    // and not at the steps between.
    f.Run({Ev(Type::MOVE, 0.1, {500, 800}, 1), Ev(Type::MOVE, 0.1, {500, 1200}, 2)});
    f.Run({Ev(Type::UP, 0.2, {500, 800}, 1), Ev(Type::UP, 0.2, {500, 1200}, 2)});
    ASSERT_FALSE(f.r.pinches.empty());
    EXPECT_EQ(f.r.pinches.front().phase, GesturePhase::BEGAN);
    EXPECT_EQ(f.r.pinches.back().phase, GesturePhase::ENDED);
    // Totals are measured against the start: 400 / 200 gives a scale of 2, and the line between
    // the fingers turns from {200, 0} to {0, 400}, which is +90 degrees clockwise with y
    // downwards.
    EXPECT_NEAR(f.r.pinches.back().scale, 2.0f, 1e-4);
    EXPECT_NEAR(f.r.twists.back().angle, 90.0f, 1e-3);
    EXPECT_TRUE(f.r.taps.empty()) << "two fingers are never a tap";
    EXPECT_TRUE(f.r.flicks.empty());

    // The wheel over the scene pinches; right-dragging twists.
    Fixture m;
    PointerEvent wheel = Ev(Type::WHEEL, 0, {600, 1000});
    wheel.wheel = 2;
    m.Run({wheel});
    ASSERT_EQ(m.r.pinches.size(), 3u);
    // One wheel event makes a whole pinch of three records with the change in the middle one; a
    // wheel value of 2 gives 1.1 * 1.1 = 1.21.
    EXPECT_NEAR(m.r.pinches[1].deltaScale, 1.21f, 1e-4);
    m.Run({Ev(Type::DOWN, 1, {500, 1000}, 0, Btn::RIGHT), Ev(Type::MOVE, 1.1, {600, 1000}, 0, Btn::RIGHT),
           Ev(Type::UP, 1.2, {600, 1000}, 0, Btn::RIGHT)});
    ASSERT_EQ(m.r.twists.size(), 3u);
    // Dragging 100 units to the right turns by a positive angle in proportion to the distance.
    EXPECT_NEAR(m.r.twists.back().angle, 100 * GestureRecognizer::kTwistDegreesPerUnit, 1e-4);
    EXPECT_TRUE(m.r.taps.empty()) << "the right button makes no taps";
}

TEST(Gestures, OffWhileTypingButTheInterfaceStillWorks) {
    Fixture f;
    f.g.SetGesturesEnabled(false);
    f.Run({Ev(Type::DOWN, 0, {100, 100}), Ev(Type::UP, 0.1, {100, 100})});
    f.Run({Ev(Type::DOWN, 1, {600, 600}), Ev(Type::UP, 1.1, {600, 600})});
    // The first press still reaches the button; the second lands outside it, so the count stays at
    // one.
    EXPECT_EQ(f.clicks, 1);
    EXPECT_TRUE(f.r.taps.empty());
    EXPECT_EQ(f.r.fingersDown, 0);
    // A listener that removes itself mid-dispatch is not called again.
    f.g.SetGesturesEnabled(true);
    // Leaves the listener list from inside its own callback. The press is its first call, and the
    // release in the same Dispatch must no longer reach it, so n ends at 1.
    struct Once : GestureListener {
        GestureRecognizer* g;
        int n = 0;
        void OnFinger(const FingerGesture&) override {
            ++n;
            g->RemoveListener(this);
        }
    } once;
    once.g = &f.g;
    f.g.AddListener(&once);
    f.Run({Ev(Type::DOWN, 2, {600, 600}), Ev(Type::UP, 2.1, {600, 600})});
    EXPECT_EQ(once.n, 1);
}
