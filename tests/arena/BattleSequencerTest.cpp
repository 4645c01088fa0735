/*
 * Runs whole battles on made-up clocks and checks which events come, in what order and at what
 * time. A test lays out gems, taps or flicks, then plays frames; the sequencer reports back
 * through its event interface into a log stamped with game time, which the test then searches.
 * Game time and wall time are passed in separately, because moves and hits run on the first and
 * the monster's countdown on the second. The recorder must know its battle before the first event
 * arrives.
 */
#include "game/minigames/arena/BattleSequencer.h"
#include "game/minigames/arena/DamageCalculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

// Writes down every moment of the battle with its game time.
struct Recorder : BattleEvents {
    // Set in SetUp before Start, since Note reads the game time through it and would otherwise
    // follow a null pointer.
    const BattleSequencer* battle = nullptr;
    std::vector<std::pair<double, std::string>> log;
    int ends = 0;
    // Starts as WON, so a test that expects LOST passes only if the end was really reported.
    BattleResult result = BattleResult::WON;
    void Note(const std::string& what) { log.emplace_back(battle->GameTime(), what); }
    void OnSelected(TilePoint p, bool) override { Note("select " + p.ToString()); }
    void OnDeselected() override { Note("deselect"); }
    void OnSwapped(TilePoint, TilePoint, bool back) override { Note(back ? "swap back" : "swap"); }
    void OnDestroyed(const MatchList& gems) override { Note("burst " + std::to_string(gems.size())); }
    void OnRefilled(const MatchBoard::RefillRows&) override { Note("refill"); }
    void OnDragonAttack() override { Note("dragon attacks"); }
    void OnMonsterHit(float, bool died) override { Note(died ? "monster dies" : "monster hit"); }
    void OnMonsterAttack() override { Note("monster attacks"); }
    void OnDragonHit(float, bool died) override { Note(died ? "dragon dies" : "dragon hit"); }
    void OnBattleEnd(BattleResult r) override {
        ++ends;
        result = r;
        Note(r == BattleResult::WON ? "won" : "lost");
    }
    // Compares the whole text, so "burst 3" does not count a "burst 4".
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& [t, w] : log) n += w == what;
        return n;
    }
    // Gives the first occurrence, or -1, which no event can carry as its time.
    double TimeOf(const std::string& what) const {
        for (auto& [t, w] : log)
            if (w == what) return t;
        return -1;
    }
};

// A battle on a fake clock, 60 frames a second of game time and wall time together.
struct BattleTimeline : ::testing::Test {
    static constexpr int64_t T0 = 1'700'000'000'000;
    // Declared before the battle that holds a pointer to it, so it is built first and destroyed
    // last.
    Recorder events;
    BattleSequencer battle{7, &events};
    int64_t now = T0;
    int64_t frame = 0;
    // Wall time moved on its own, beyond the frames.
    int64_t jump = 0;

    void SetUp() override {
        events.battle = &battle;
        Enemy monster;
        monster.atk = 10;
        monster.def = 5;
        monster.health = 45;
        monster.atkDelayInMilis = 10000;
        battle.Start(BattleSequencer::Dragon{}, monster, now);
    }
    // Kinds by rows top to bottom as digits; '.' is a filler that never lines up.
    void Board(const std::vector<std::string>& rows) {
        MatchBoard::Grid g{};
        // Grids are indexed column first, the text rows row first. The filler steps by 1 across
        // and by 2 down, modulo 3, so two neighbours never match: row 0 starts 4 5 6, row 1 starts
        // 6 4 5.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                g[x][y] = rows[y][x] == '.' ? static_cast<TileTypes>(4 + (x + 2 * y) % 3)
                                            : static_cast<TileTypes>(rows[y][x] - '0');
        battle.Board().SetCells(g);
    }
    void Play(double seconds, double gameRate = 1.0) {
        // Rounds to whole frames: 0.98 s is 58.8 and plays 59, 0.04 s is 2.4 and plays 2.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            ++frame;
            // Worked out from the total frame count and rounded to the nearest millisecond (17,
            // 33, 50), so rounding errors do not add up over a long play.
            now = T0 + jump + (frame * 1000 + 30) / 60;
            battle.Update(gameRate / 60.0, now);
        }
    }
};

TEST_F(BattleTimeline, SwapWithoutLineGoesBackAndUnlocksAfterOneSecondWithoutAttack) {
    Board({"12.....", ".......", ".......", ".......", ".......", ".......", "......."});
    battle.Tap({0, 0});
    battle.Tap({1, 0});
    EXPECT_TRUE(battle.IsDoing());
    battle.Tap({3, 3}); // ignored while the move resolves
    Play(0.98);
    EXPECT_EQ(events.Count("swap back"), 1);
    EXPECT_NEAR(events.TimeOf("swap back"), 0.5, 1e-9);
    EXPECT_TRUE(battle.IsDoing());
    // 59 frames fell just short of one second; these two bring the total to 61 and pass it.
    Play(0.04);
    EXPECT_FALSE(battle.IsDoing());
    EXPECT_EQ(events.Count("dragon attacks"), 0);
    EXPECT_EQ(battle.Board().TypeAt({0, 0}), TileTypes::Red);
}

TEST_F(BattleTimeline, SelectionRules) {
    struct Case {
        TilePoint second;
        bool swaps;
    };
    // In turn: the same cell, a diagonal neighbour, a distant cell and a direct neighbour. Only
    // the last may swap.
    const Case cases[] = {{{3, 3}, false}, {{4, 4}, false}, {{5, 5}, false}, {{3, 4}, true}};
    for (const Case& c : cases) {
        battle.Tap({3, 3});
        EXPECT_TRUE(battle.HasSelection());
        battle.Tap(c.second);
        EXPECT_FALSE(battle.HasSelection()) << c.second.ToString() << ": the second tap never selects";
        EXPECT_EQ(battle.IsDoing(), c.swaps) << c.second.ToString();
    }
    // The last case left a move resolving. It has to finish first, or IsDoing below would not
    // speak for the flicks alone.
    Play(3.0);
    // A flick towards the outer edge does nothing; one inward swaps.
    battle.Flick({0, 2}, Direction::LEFT);
    battle.Flick({6, 0}, Direction::UP);
    EXPECT_FALSE(battle.IsDoing());
    EXPECT_FALSE(battle.HasSelection());
    battle.Flick({0, 2}, Direction::RIGHT);
    EXPECT_TRUE(battle.IsDoing());
}

TEST_F(BattleTimeline, MonsterWaitsForTheFirstTouchThenAttacksOnTheWallClock) {
    Play(30.0);
    EXPECT_EQ(events.Count("monster attacks"), 0);
    EXPECT_EQ(battle.Countdown(), 10);
    battle.Tap({0, 0});
    Play(9.9);
    EXPECT_EQ(events.Count("monster attacks"), 0);
    // A tenth of a second is left, and the countdown rounds down to whole seconds.
    EXPECT_EQ(battle.Countdown(), 0);
    Play(0.2);
    EXPECT_EQ(events.Count("monster attacks"), 1);
    Play(0.8);
    EXPECT_EQ(events.Count("dragon hit"), 1);
    EXPECT_FLOAT_EQ(battle.DragonSide().health, 95.0f);
    EXPECT_EQ(battle.Countdown(), 9) << "the clock restarted when the attack ended, 0.1 s ago";

    // Paused (no game time), the clock still runs: the attack starts at once and lands after the resume.
    battle.Pause();
    // Eleven seconds of wall time cover the 9.9 s left on the countdown, while a game rate of 0
    // holds back the delay before the hit.
    Play(11.0, 0.0);
    EXPECT_EQ(events.Count("monster attacks"), 2);
    EXPECT_EQ(events.Count("dragon hit"), 1);
    battle.Resume();
    Play(0.2);
    EXPECT_EQ(events.Count("dragon hit"), 2);
}

TEST_F(BattleTimeline, CascadeIsTalliedOnceWithTheAttackAfterTheLastCheck) {
    // Swapping (2, 3) and (3, 3) lines up row 3; then column 0 falls into 2 2 2.
    Board({".......", ".......", "2......", "1131...", "2......", "2......", "......."});
    battle.Tap({2, 3});
    battle.Tap({3, 3});
    Play(8.0);
    // The swap makes row 3 start 1 1 1. When (0, 3) is emptied, the 2 above it drops onto those in
    // rows 4 and 5 and column 0 bursts too. New gems may line up further, so the counts are lower
    // bounds.
    ASSERT_GE(events.Count("burst 3"), 2) << "the line and the cascade";
    EXPECT_EQ(events.Count("dragon attacks"), 1);
    // Each refill is followed by a check half a second later. The loop ends up with the last one,
    // the check that found nothing more and let the attack begin.
    double lastCheck = 0;
    for (auto& [t, w] : events.log)
        if (w == "refill") lastCheck = t + 0.5;
    EXPECT_NEAR(events.TimeOf("dragon attacks"), lastCheck, 1e-6);
    EXPECT_NEAR(events.TimeOf("monster hit"), lastCheck + 0.5, 1e-6);
    EXPECT_EQ(battle.CollectedJewels(), battle.CollectedJewelTypes().Total());
    EXPECT_GE(battle.CollectedJewels(), 6);
    EXPECT_EQ(battle.DestroyedGems(), 0);
    const float expected =
        DamageCalculator::getDamage(5, 5, Elements::NONE, Elements::NONE, &battle.CollectedJewelTypes());
    EXPECT_FLOAT_EQ(battle.MonsterSide().health, 45.0f - expected);
    EXPECT_FALSE(battle.IsDoing());
}

TEST_F(BattleTimeline, BothFallingTogetherEndsTheBattleOnce) {
    Enemy weak;
    weak.atk = 500;
    weak.health = 1;
    weak.atkDelayInMilis = 5000;
    BattleSequencer::Dragon strong;
    strong.atk = 100;
    battle.Start(strong, weak, now);
    Board({"112....", "..1....", ".......", ".......", ".......", ".......", "......."});
    // Moving the 1 at (2, 1) up completes 1 1 1 in row 0.
    battle.Tap({2, 0});
    battle.Tap({2, 1});
    // Let the move resolve, then bring the monster's attack due in the same moment as the blow.
    while (events.Count("dragon attacks") == 0 && battle.GameTime() < 10) Play(1.0 / 60);
    // The loop gives up after 10 s of game time, so a blow that never comes fails here instead of
    // hanging the test.
    ASSERT_EQ(events.Count("dragon attacks"), 1);
    // Six seconds exceed the monster's delay of five, so its attack starts while the dragon's blow
    // is still on its way.
    jump += 6000;
    Play(3.0);
    EXPECT_EQ(events.Count("monster dies"), 1);
    EXPECT_EQ(events.Count("dragon dies"), 1);
    EXPECT_EQ(events.ends, 1);
    // When both fall, the dragon's death decides the result.
    EXPECT_EQ(events.result, BattleResult::LOST);
    EXPECT_TRUE(battle.IsFinished());
    EXPECT_FALSE(battle.Pause()) << "a finished battle cannot be paused";
    Play(20.0);
    EXPECT_EQ(events.ends, 1);
}

TEST_F(BattleTimeline, GivingUpStopsEverything) {
    battle.Tap({0, 0});
    jump += 20000;
    // No game time passes here, so the overdue attack starts but cannot land yet. The jump was
    // raised by the same amount to keep later frames from turning the wall clock back.
    battle.Update(0.0, now + 20000);
    EXPECT_EQ(events.Count("monster attacks"), 1);
    battle.GiveUp();
    Play(30.0);
    // Giving up drops the hit already on its way and reports no end, neither won nor lost.
    EXPECT_EQ(events.Count("dragon hit"), 0);
    EXPECT_EQ(events.ends, 0);
    EXPECT_TRUE(battle.IsFinished());
}

} // namespace
} // namespace tolvane
