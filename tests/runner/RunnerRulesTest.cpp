#include "game/minigames/runner/CourseSchedule.h"
#include "game/minigames/runner/ObstacleTypeQueue.h"
#include "game/minigames/runner/PowerUpState.h"
#include "game/minigames/runner/RunnerHitRules.h"
#include "game/minigames/runner/RunnerLives.h"
#include "game/minigames/runner/RunnerMotion.h"
#include "game/minigames/runner/RunnerPool.h"
#include "game/minigames/runner/RunnerScoreRules.h"
#include "game/minigames/runner/SwipeClassifier.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Swipes in canvas units (y grows downwards): the tolerance, the longer axis, ties vertical.
TEST(RunnerSwipe, Classification) {
    struct Case {
        glm::vec2 delta;
        Movement expected;
    };
    const Case cases[] = {
        {{61, 0}, Movement::Right},     {{-61, 0}, Movement::Left},   {{0, -61}, Movement::Up},
        {{0, 61}, Movement::Down},      {{60, 0}, Movement::Nothing}, {{60, 60}, Movement::Nothing},
        {{-59, 59}, Movement::Nothing}, {{80, 80}, Movement::Down},   {{80, -80}, Movement::Up},
        {{-90, 89}, Movement::Left},    {{30, -61}, Movement::Up},    {{200, -199}, Movement::Right},
    };
    for (const Case& c : cases) {
        const glm::vec2 start(500, 900);
        EXPECT_EQ(SwipeClassifier::Classify(start, start + c.delta), c.expected) << c.delta.x << "," << c.delta.y;
    }
}

// Only the first finger swipes; a second finger's press and release are ignored.
TEST(RunnerSwipe, FirstTouchOnly) {
    SwipeClassifier s;
    s.Press(0, {100, 100});
    s.Press(1, {900, 100});
    EXPECT_EQ(s.Release(1, {100, 100}), Movement::Nothing);
    EXPECT_TRUE(s.Held());
    EXPECT_EQ(s.Release(0, {300, 100}), Movement::Right);
    EXPECT_FALSE(s.Held());
    EXPECT_EQ(s.Release(0, {300, 100}), Movement::Nothing);
}

// A runner on flat ground: the fixture moves a point as the controller would and keeps it on y = 0.
struct Runner {
    RunnerMotion motion;
    glm::vec3 at{0.0f};
    uint32_t events = 0;

    void Frame() {
        const bool grounded = at.y <= 0.0001f;
        const auto step = motion.Advance(at, grounded, 0.3f, kFrame);
        events |= step.events;
        at += step.move;
        if (at.y < 0.0f) at.y = 0.0f;
        at = motion.Validate(at);
    }
    int FramesUntilIdle() {
        int n = 0;
        while (motion.InProgress() && n < 1000) {
            Frame();
            ++n;
        }
        return n;
    }
};

// Each movement's length in frames, where it leaves the runner and what it announces.
TEST(RunnerMovement, FramesLanesAndEvents) {
    struct Case {
        Lane from;
        Movement m;
        int frames;
        Lane to;
        uint32_t events;
    };
    using M = RunnerMotion;
    const Case cases[] = {
        {Lane::CENTER, Movement::Right, 16, Lane::RIGHT, M::WHOOSH_RIGHT | M::LANE_CHANGED},
        {Lane::CENTER, Movement::Left, 16, Lane::LEFT, M::WHOOSH_LEFT | M::LANE_CHANGED},
        {Lane::LEFT, Movement::Right, 16, Lane::CENTER, M::WHOOSH_RIGHT | M::LANE_CHANGED},
        {Lane::RIGHT, Movement::Left, 16, Lane::CENTER, M::WHOOSH_LEFT | M::LANE_CHANGED},
        {Lane::LEFT, Movement::Left, 1, Lane::LEFT, M::NONE}, // already there: quiet, in place
        {Lane::RIGHT, Movement::Right, 1, Lane::RIGHT, M::NONE},
        {Lane::CENTER, Movement::Up, 48, Lane::CENTER, M::FLY_UP},
        {Lane::RIGHT, Movement::Down, 48, Lane::RIGHT, M::SLIDE | M::RECOVER},
    };
    for (const Case& c : cases) {
        Runner r;
        r.motion.currentLane = c.from;
        r.at.x = RunnerMotion::LaneX(c.from);
        ASSERT_TRUE(r.motion.Offer(c.m));
        EXPECT_EQ(r.FramesUntilIdle(), c.frames) << static_cast<int>(c.m);
        EXPECT_EQ(r.motion.currentLane, c.to);
        EXPECT_FLOAT_EQ(r.at.x, RunnerMotion::LaneX(c.to));
        EXPECT_EQ(r.events, c.events) << static_cast<int>(c.m);
    }
}

// A swipe offered during a movement is not taken, nor queued for after it.
TEST(RunnerMovement, SwipeDuringMovementIgnored) {
    Runner r;
    ASSERT_TRUE(r.motion.Offer(Movement::Right));
    for (int i = 0; i < 5; ++i) r.Frame();
    EXPECT_FALSE(r.motion.Offer(Movement::Left));
    EXPECT_FALSE(r.motion.Offer(Movement::Up));
    r.FramesUntilIdle();
    EXPECT_EQ(r.motion.currentLane, Lane::RIGHT);
    EXPECT_FALSE(r.motion.InProgress());
    EXPECT_FALSE(r.motion.Offer(Movement::Nothing));
}

// Flying up tops out at 2.4 and comes back down; sliding runs half as fast again; the default speed
// covers 9 units a second at 60 frames whatever the frame time says.
TEST(RunnerMovement, FlyingSlidingAndSpeed) {
    Runner r;
    for (int i = 0; i < 60; ++i) r.Frame();
    EXPECT_NEAR(r.at.z, 9.0f, 1e-3f);

    Runner up;
    up.motion.Offer(Movement::Up);
    float highest = 0.0f;
    for (int i = 0; i < 48; ++i) {
        up.Frame();
        highest = std::max(highest, up.at.y);
    }
    EXPECT_FLOAT_EQ(highest, RunnerMotion::MAX_UP);
    for (int i = 0; i < 120 && up.at.y > 0.0f; ++i) up.Frame();
    EXPECT_EQ(up.at.y, 0.0f);

    Runner slide;
    slide.motion.Offer(Movement::Down);
    slide.FramesUntilIdle();
    EXPECT_NEAR(slide.at.z, 48 * 7.5f * 1.5f * 0.02f, 1e-3f);

    RunnerMotion still;
    const auto none = still.Advance({0, 0, 0}, true, 0.3f, 0.0f); // a zero frame: nothing, no division
    EXPECT_EQ(none.move, glm::vec3(0.0f));
    EXPECT_TRUE(std::isfinite(still.verticalVelocity));
    EXPECT_TRUE(RunnerMotion::HasFallen({0, -2.01f, 0}));
    EXPECT_FALSE(RunnerMotion::HasFallen({0, -2.0f, 0}));
}

// Which obstacle touches cost a life.
TEST(RunnerHits, PerObstacleType) {
    struct Case {
        std::string_view tag;
        Movement m;
        bool hit;
    };
    const Case cases[] = {
        {"RunnerHighObstacle", Movement::Down, false},  {"RunnerHighObstacle", Movement::Nothing, true},
        {"RunnerHighObstacle", Movement::Up, true},     {"RunnerHighObstacle", Movement::Left, true},
        {"RunnerLowObstacle", Movement::Up, false},     {"RunnerLowObstacle", Movement::Down, true},
        {"RunnerLowObstacle", Movement::Nothing, true}, {"RunnerCoin", Movement::Nothing, false},
        {"RunnerObstacle", Movement::Nothing, false}, // solid blocks are judged by their contact point
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunnerHitRules::IsTriggerHit(c.tag, c.m), c.hit) << c.tag << static_cast<int>(c.m);
    // Head on: the contact lies on the capsule's front (the engine reports it there, without a gap).
    EXPECT_TRUE(RunnerHitRules::IsContactHit(10.5f, 10.0f, 0.5f, 0.02f));
    EXPECT_FALSE(RunnerHitRules::IsContactHit(10.2f, 10.0f, 0.5f, 0.02f)); // a side or a corner
    EXPECT_FALSE(RunnerHitRules::IsContactHit(9.0f, 10.0f, 0.5f, 0.02f));
}

// Lives: the 2 s grace, one hit a frame, the shield, death once and nothing after it.
TEST(RunnerHits, LivesGraceAndDeath) {
    using H = RunnerLives::Hit;
    RunnerLives one(1);
    EXPECT_EQ(one.TakeHit(5.0, 1), H::DEATH);
    EXPECT_TRUE(one.dead());
    EXPECT_EQ(one.TakeHit(9.0, 2), H::IGNORED);
    EXPECT_FALSE(one.Die());

    RunnerLives three(3);
    EXPECT_EQ(three.TakeHit(1.0, 10), H::HIT);
    EXPECT_FALSE(three.CollidersOn(1.5));
    EXPECT_EQ(three.TakeHit(2.9, 11), H::IGNORED); // inside the grace
    EXPECT_TRUE(three.CollidersOn(3.0));
    EXPECT_EQ(three.TakeHit(3.0, 12), H::HIT);
    EXPECT_EQ(three.TakeHit(5.5, 12), H::IGNORED); // the same frame
    three.SetShield(true);
    EXPECT_FALSE(three.CollidersOn(9.0)); // the grace is over but the shield holds
    EXPECT_EQ(three.TakeHit(9.0, 20), H::IGNORED);
    three.SetShield(false);
    EXPECT_EQ(three.TakeHit(9.0, 21), H::DEATH);
    EXPECT_EQ(three.lives(), 0);

    RunnerLives fall(5);
    EXPECT_TRUE(fall.Die()); // a fall ends the run whatever the lives
    EXPECT_EQ(fall.TakeHit(1.0, 1), H::IGNORED);
}

// A power-up ends with its latest activation: using it again before the end gives a full new span.
TEST(RunnerPowerUps, EndBelongsToTheLatestActivation) {
    PowerUpState magnet;
    magnet.Activate(10.0, 1.5);
    magnet.Activate(11.0, 1.5);
    EXPECT_FALSE(magnet.Expired(11.5)); // the first activation's end
    EXPECT_TRUE(magnet.on());
    EXPECT_TRUE(magnet.Expired(12.5));
    EXPECT_FALSE(magnet.on());
    EXPECT_FALSE(magnet.Expired(13.0));
}

// The queue of recent types: with two queued the next slot avoids the oldest and empties the queue;
// a slot offering only that type keeps it, one without configurations takes nothing.
TEST(RunnerCourse, ObstacleTypeQueue) {
    std::mt19937 rng(7);
    using T = RunnerObstacleType;
    const std::vector<T> all = {T::VERTICAL, T::HIGH, T::LOW, T::DOUBLE};
    for (int round = 0; round < 200; ++round) {
        ObstacleTypeQueue q;
        const T a = all[*q.Draw(all, rng)];
        q.Draw(all, rng);
        ASSERT_EQ(q.queued().size(), 2u);
        const T c = all[*q.Draw(all, rng)];
        EXPECT_NE(c, a);
        EXPECT_EQ(q.queued().size(), 1u);
    }
    ObstacleTypeQueue q;
    const std::vector<T> onlyHigh = {T::HIGH, T::HIGH};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(q.Draw(onlyHigh, rng).has_value()); // ends: nothing else to draw
    EXPECT_FALSE(q.Draw({}, rng).has_value());
}

// Tiles: the start positions, when the next one is due, the alternating pools, terrains every 500.
TEST(RunnerCourse, Schedule) {
    CourseSchedule s;
    std::vector<float> zs;
    for (int i = 0; i < 7; ++i) zs.push_back(s.PlaceTile());
    EXPECT_EQ(zs, (std::vector<float>{-6, 9, 24, 39, 54, 69, 84}));
    EXPECT_FALSE(s.TileDue(0.0f));
    EXPECT_FALSE(s.TileDue(9.0f)); // 15 units past the first tile's end
    EXPECT_TRUE(s.TileDue(9.01f));
    EXPECT_TRUE(s.NextFromInitialPool());
    EXPECT_FALSE(s.NextFromInitialPool());
    EXPECT_TRUE(s.NextFromInitialPool());
    EXPECT_EQ(s.PlaceTerrain(), -250.0f);
    EXPECT_EQ(s.PlaceTerrain(), 250.0f);
    EXPECT_FALSE(s.TerrainDue(550.0f)); // 200 units before the next terrain's start
    EXPECT_TRUE(s.TerrainDue(550.5f));
}

// A pool grows only when empty, hands out the oldest first and keeps what comes back.
TEST(RunnerCourse, PoolRecycles) {
    int made = 0;
    std::vector<std::pair<int, bool>> switched;
    RunnerPool<int> pool(
        3, [&] { return made++; }, [&](int& i, bool on) { switched.emplace_back(i, on); });
    std::vector<int> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool.GetFromPool());
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
    pool.AddToPool(1);
    EXPECT_EQ(pool.GetFromPool(), 1);
    EXPECT_EQ(pool.created(), 3u);
    EXPECT_EQ(pool.GetFromPool(), 3); // empty: grows by three more
    EXPECT_EQ(pool.created(), 6u);
    EXPECT_EQ(switched.front(), std::make_pair(0, true));
}

// The level thresholds and speeds, and where a minute of running ends.
TEST(RunnerScore, DifficultyAndTheScoreAtOneMinute) {
    RunnerScoreRules r;
    std::vector<int32_t> thresholds;
    int32_t last = r.scoreToNextLevel;
    thresholds.push_back(last);
    for (int frame = 0; frame < 60 * 400; ++frame) {
        r.Advance(kFrame);
        if (r.scoreToNextLevel != last) thresholds.push_back(last = r.scoreToNextLevel);
        if (frame == 60 * 60 - 1) {
            EXPECT_EQ(r.difficultyLevel, 18);
            EXPECT_NEAR(r.score, 800.0f, 40.0f);
        }
    }
    const std::vector<int32_t> expected = {10,  13,  17,  23,  31,  42,   57,   78,   107,  147,  202,
                                           277, 380, 522, 717, 985, 1354, 1861, 2558, 3517, 4835, 6648};
    EXPECT_EQ(std::vector<int32_t>(thresholds.begin(), thresholds.begin() + 22), expected);
    EXPECT_EQ(r.difficultyLevel, 25);
    EXPECT_FLOAT_EQ(r.Speed(), 23.75f);
    EXPECT_FLOAT_EQ(RunnerScoreRules().Speed(), 7.5f);
    EXPECT_FLOAT_EQ(RunnerScoreRules::SpeedAt(4), 8.0f);

    RunnerScoreRules shown;
    EXPECT_FALSE(shown.Advance(0.1f)); // 0.3: nothing new to show
    EXPECT_TRUE(shown.Advance(0.3f)); // 1.2
    EXPECT_EQ(shown.lastScore, 1);
}

} // namespace
} // namespace tolvane
