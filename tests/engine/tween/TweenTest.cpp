/*
 * Checks how values are moved over time, from the easing curves through the spline path to the
 * runner that drives both. An ease turns progress from 0 to 1 into an eased amount, and a path
 * turns progress into a point. The runner reads a start value through a getter, writes each new
 * value through a setter as Update is called, and reports the end through a callback. Many checks
 * compare exactly, because a finished move must rest on its target and not merely near it.
 */
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

using namespace engine;

TEST(Easing, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBounce, Ease::OutBounce,
                   Ease::InOutBounce, Ease::OutBack}) {
        // Exact on purpose: the sine and bounce curves could easily miss 0 or 1 by a rounding
        // error. Progress outside the range is clamped, so 7 gives 1 and -1 gives 0.
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(e, 7.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(e, -1.0f), 0.0f);
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, the mirror of InQuad's 0.25.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},           {Ease::OutBounce, 0.5f, 0.765625f}, // second bounce arc
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f}, // the first landing touches the end
        {Ease::OutBounce, 0.99f, 0.99388f}, // the last small hop
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " t=" << c.t;
    EXPECT_EQ(Easing::FromName("easeOutBounce"), Ease::OutBounce);
    EXPECT_EQ(Easing::FromName("OUT_QUAD"), Ease::OutQuad);
    // An unknown name gives no value instead of falling back to some default ease.
    EXPECT_FALSE(Easing::FromName("wobble").has_value());
}

TEST(CatmullRomPath, PassesThroughEveryPointAndEndsExactly) {
    const std::vector<glm::vec3> pts{{0, 0, 0}, {0, 100, 0}, {-200, 300, 0}};
    CatmullRomPath path(pts);
    EXPECT_EQ(path.Evaluate(0.0f), pts.front());
    EXPECT_EQ(path.Evaluate(1.0f), pts.back());
    // Somewhere along the curve it passes the middle point.
    float best = 1e9f;
    // The path is a little over 383 units long, so 1001 evenly spread samples lie about 0.4 apart.
    // One of them must then fall well within 0.5 of the middle point.
    for (int i = 0; i <= 1000; ++i) best = std::min(best, glm::distance(path.Evaluate(i / 1000.0f), pts[1]));
    EXPECT_LT(best, 0.5f);
    // Even speed: equal progress steps cover roughly equal distances.
    const float a = glm::distance(path.Evaluate(0.1f), path.Evaluate(0.2f));
    // The straight distances between the points are 100 and about 283. Giving each segment half of
    // the progress would make the second nearly three times as fast, and the ratio would be far
    // from 1.
    const float b = glm::distance(path.Evaluate(0.7f), path.Evaluate(0.8f));
    EXPECT_NEAR(a / b, 1.0f, 0.05f);
    // A curve through all the points can't be shorter than the straight lines joining them; the
    // 1.0 allows for a small error in the computed length.
    EXPECT_GT(path.Length(), glm::distance(pts[0], pts[1]) + glm::distance(pts[1], pts[2]) - 1.0f);
}

// The getter and setter capture this, so a Mover must stay at its address for as long as a runner
// may still call them.
struct Mover {
    glm::vec3 pos{0.0f};
    TweenRunner::Getter get() {
        return [this] { return pos; };
    }
    TweenRunner::Setter set() {
        return [this](const glm::vec3& p) { pos = p; };
    }
};

TEST(TweenRunner, BounceFallEndsExactlyOnTargetAndCallsBackOnce) {
    TweenRunner r;
    Mover m{{100, -100, 0}};
    int done = 0;
    TweenSettings s;
    s.duration = 0.5f;
    s.ease = Ease::OutBounce;
    s.onComplete = [&] { ++done; };
    r.Move(&m, m.get(), m.set(), {100, -300, 0}, s);
    float minY = 1e9f;
    for (int i = 0; i < 31; ++i) { // 31 frames of 1/60 s: just past the half second
        r.Update(1.0f / 60.0f);
        minY = std::min(minY, m.pos.y);
    }
    EXPECT_EQ(m.pos, glm::vec3(100, -300, 0));
    EXPECT_GE(minY, -300.0f); // bounce-out never overshoots the target
    EXPECT_EQ(done, 1);
    EXPECT_EQ(r.Count(), 0u);
    // The finished move is already gone from the runner, so more time must not call back again.
    r.Update(1.0f);
    EXPECT_EQ(done, 1);
}

TEST(TweenRunner, RelativeMovesAndPathsStartFromTheValueWhenTheyStart) {
    TweenRunner r;
    Mover m{{10, 0, 0}};
    TweenSettings s;
    s.duration = 1.0f;
    s.relative = true;
    s.delay = 0.5f;
    // The points are offsets, added to the position read when the delay ends. That is x = 20 and
    // not the 10 at the time of this call, so the end is 20 - 200 = -180. The updates add up to
    // 0.4, 1.0 and 2.0 s: before the delay ends, during the move, and past its end at 1.5 s.
    r.MovePath(&m, m.get(), m.set(), {{0, 100, 0}, {-200, 300, 0}}, s);
    m.pos = {20, 0, 0}; // moved by someone else before the delay ends
    r.Update(0.4f);
    EXPECT_EQ(m.pos, glm::vec3(20, 0, 0));
    r.Update(0.6f); // 0.1 s into the move
    EXPECT_NE(m.pos, glm::vec3(20, 0, 0));
    r.Update(1.0f);
    EXPECT_EQ(m.pos, glm::vec3(-180, 300, 0));
}

TEST(TweenRunner, StoppedByScaleZeroUnlessUnscaledAndKillByOwner) {
    TweenRunner r;
    Mover a, b;
    TweenSettings s;
    s.duration = 1.0f;
    r.Move(&a, a.get(), a.set(), {10, 0, 0}, s);
    // The same settings object is changed and reused, so the first move must keep the settings it
    // was given.
    s.unscaledTime = true;
    r.Move(&b, b.get(), b.set(), {10, 0, 0}, s);
    // The first argument is scaled time and the second unscaled. Half of b's one second passes,
    // taking it from 0 to 5, while a gets no time at all.
    r.Update(0.0f, 0.5f); // a paused game
    EXPECT_EQ(a.pos.x, 0.0f);
    EXPECT_FLOAT_EQ(b.pos.x, 5.0f);
    EXPECT_EQ(r.KillOwner(&a), 1);
    EXPECT_FALSE(r.IsMoving(&a));
    EXPECT_TRUE(r.IsMoving(&b));
    // A full second would have carried a to 10 had its move not been removed.
    r.Update(1.0f);
    EXPECT_EQ(a.pos.x, 0.0f);
}

TEST(TweenRunner, CallbackMayStartTheNextMove) {
    TweenRunner r;
    Mover m;
    std::vector<int> order;
    TweenSettings first;
    first.duration = 0.2f;
    // This runs inside Update and adds a move to the runner that is calling it, so the runner's
    // list may grow while it is being worked through. The settings called second are gone once the
    // callback returns.
    first.onComplete = [&] {
        order.push_back(1);
        TweenSettings second;
        second.duration = 0.2f;
        second.onComplete = [&] { order.push_back(2); };
        r.Move(&m, m.get(), m.set(), {0, 0, 0}, second);
    };
    r.Move(&m, m.get(), m.set(), {1, 0, 0}, first);
    for (int i = 0; i < 10; ++i) r.Update(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The second move starts from the 1 where the first ended and brings x back to 0.
    EXPECT_EQ(m.pos, glm::vec3(0.0f));
}
