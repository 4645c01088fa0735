/*
 * Checks how the dragon's needs and evolution change with elapsed time. The tests move a clock
 * they control and call DragonParams::Update, which charges the span since the stored last run
 * time, here called the anchor, and then moves the anchor forward. The charge is not linear: the
 * span is first scaled by its length, so many short updates cost more than one long absence. The
 * fixture's SetUp gives each run the same starting record, and some tests call it again for a
 * second start.
 */
#include "game/core/GameMemory.h"
#include "game/core/MemKeys.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonParams.h"
#include "support/StoreFixture.h"

#include <functional>

using namespace tolvane;

namespace {

// The shortest span, in milliseconds, that an update charges; 14999 is left for later.
constexpr int64_t kTick = 15000;
constexpr int64_t kHour = 3600000;

// A named baby dragon with all needs at 66, anchored at the fixture's current time.
class DragonParamsTest : public StoreFixture {
protected:
    // The base class must set up the store and clock first, since the lines after it write to one
    // and read the other. Setting the anchor to the current time makes the elapsed span start at
    // zero.
    void SetUp() override {
        StoreFixture::SetUp();
        DragonMemory::setDragonStadium(DragonStadium::BABY);
        DragonMemory::SetDefaultDragonParams();
        GameMemory::setLastGameRunTime(clock.NowMs());
    }

public:
    // These helpers are public because the lambdas in the case tables reach them through a
    // DragonParamsTest reference, from where protected members are out of reach.
    void SetNeeds(float v) {
        DragonMemory::SetHappiness(v);
        DragonMemory::SetHunger(v);
        DragonMemory::SetHealth(v);
        DragonMemory::SetEnergy(v);
    }
    // Advances the clock by span and lets the home controller's update run.
    void Elapse(int64_t span) {
        clock.Advance(span);
        DragonParams::Update();
    }
    // Runs n separate updates, which is not the same as one Elapse over the total. Ticks(240)
    // charges each 15 s at 2.2 times the rate, while a single span of one hour is charged at the
    // plain rate.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Elapse(kTick);
    }
};

// One row of the rate table: prepare the record, let time pass, then measure. The measured value
// is a function so that it is read after the update and not when the table is built.
struct RateCase {
    const char* situation;
    std::function<void(DragonParamsTest&)> arrange; // before the time passes
    std::function<void(DragonParamsTest&)> act;
    std::function<float()> measure;
    float expected;
};

float Happiness() { return DragonMemory::getHappiness(); }
float Health() { return DragonMemory::getHealth(); }
float Hunger() { return DragonMemory::getHunger(); }
float Energy() { return DragonMemory::getEnergy(); }
float Evolution() { return DragonMemory::getEvolutionProgress(); }

auto Nothing = [](DragonParamsTest&) {};
auto Stage(DragonStadium s) {
    return [s](DragonParamsTest&) { DragonMemory::setDragonStadium(s); };
}
// Energy is set after the dragon is put to sleep, so the given figure is the one the update starts
// from.
auto Asleep(float energy) {
    return [energy](DragonParamsTest&) {
        DragonMemory::putDragonToSleep();
        DragonMemory::SetEnergy(energy);
    };
}

} // namespace

// Each row arranges the record, lets time pass through the whole update, and reads a result.
TEST_F(DragonParamsTest, RatesThatFollowFromTheFormulas) {
    auto tick = [](DragonParamsTest& t) { t.Elapse(kTick); };
    auto away = [](int64_t span) { return [span](DragonParamsTest& t) { t.Elapse(span); }; };
    auto needs = [](float v) { return [v](DragonParamsTest& t) { t.SetNeeds(v); }; };
    // The hourly play rates are 240 times one tick's charge. A float near 66 resolves that
    // charge only to about 4e-6, so the tick is taken on needs of 1, where it resolves finely;
    // PlayHourFrom66 checks the 240 stored steps themselves.
    auto hourlyRate = [](float (*f)()) { return [f] { return (f() - 1.0f) * 240.0f; }; };

    // Happiness falls by 16 an hour. One tick of 15 s counts as 33 s, so it costs 16 * 33 / 3600 =
    // 0.146667 and leaves 65.853333. After 3 h the factor is 0.8, so 48 becomes 38.4 and 27.6
    // remains. Sleeping restores 0.75 energy per tick, or 15 in 5 minutes; from exactly 5 minutes
    // on the whole span earns 0.33 of that, so the expected value drops to 4.95.
    const RateCase cases[] = {
        {"one tick awake, happiness", Nothing, tick, Happiness, 65.853333f},
        {"play hour, happiness", needs(1), tick, hourlyRate(Happiness), -35.2f},
        {"play hour, health", needs(1), tick, hourlyRate(Health), -41.8f},
        {"play hour, hunger", needs(1), tick, hourlyRate(Hunger), -48.4f},
        {"play hour, energy", needs(1), tick, hourlyRate(Energy), -39.6f},
        {"away 1.5 h, happiness", Nothing, away(kHour * 3 / 2), Happiness, 42.0f},
        {"away 3 h, happiness", Nothing, away(3 * kHour), Happiness, 27.6f},
        {"one tick asleep, energy 66", Asleep(66), tick, Energy, 66.75f},
        {"asleep 1 h, energy 0", Asleep(0), away(kHour), Energy, 59.4f},
        {"asleep 8 h, energy 10", Asleep(10), away(8 * kHour), Energy, 100.0f},
        {"evolution per tick, baby", Nothing, tick, Evolution, 0.109167f},
        {"evolution per tick, teen", Stage(DragonStadium::TEEN), tick, Evolution, 0.081667f},
        {"evolution per tick, adult", Stage(DragonStadium::ADULT), tick, Evolution, 0.045001f},
        {"evolution per tick, baby, needs 10", needs(10), tick, Evolution, 0.068834f},
        {"evolution per tick, baby, needs 95", needs(95), tick, Evolution, 0.129334f},
        {"evolution away 10 h, baby", Nothing, away(10 * kHour), Evolution, 78.1f},
        {"evolution away 3 h, baby", Nothing, away(3 * kHour), Evolution, 34.98f},
        // The span boundaries, seen through the whole update.
        {"away exactly 1 h: plain span", Nothing, away(kHour), Happiness, 50.0f},
        {"away 1 h less 1 ms: 2.2 times", Nothing, away(kHour - 1), Happiness, 30.800007f},
        {"away exactly 2 h: 0.8 times", Nothing, away(2 * kHour), Happiness, 40.4f},
        {"away 2 h less 1 ms: plain", Nothing, away(2 * kHour - 1), Happiness, 34.0f},
        {"evolution away exactly 6 h: 0.65 times", Nothing, away(6 * kHour), Evolution, 46.86f},
        {"evolution away 6 h less 1 ms: plain", Nothing, away(6 * kHour - 1), Evolution, 69.96f},
        {"asleep just under 5 min: full rate", Asleep(0), away(299999), Energy, 14.99995f},
        {"asleep exactly 5 min: a third", Asleep(0), away(300000), Energy, 4.95f},
        // Care factor from the needs before this update's decay.
        {"needs exactly 20 count as cared for", needs(20), tick, Evolution, 0.109167f},
        {"need above 100 (a damaged store) decays from 100", [](DragonParamsTest&) { DragonMemory::SetHappiness(150); },
         tick, Happiness, 99.853333f},
        {"evolution caps at 1000", [](DragonParamsTest&) { DragonMemory::setEvolutionProgress(999.95f); }, tick,
         Evolution, 1000.0f},
        {"needs bottom out at 0", needs(1), away(10 * kHour), Hunger, 0.0f},
    };
    for (const RateCase& c : cases) {
        // Each row starts from an emptied store and a fixed time, so no row sees another's
        // changes. The clock is set before SetUp because SetUp takes the anchor from it.
        // GoogleTest also runs its own SetUp and TearDown around the body, so both must bear being
        // repeated.
        store.DeleteAll();
        clock.Set(1'700'000'000'000);
        SetUp();
        c.arrange(*this);
        c.act(*this);
        EXPECT_NEAR(c.measure(), c.expected, 1e-4f) << c.situation;
        TearDown();
    }
}

// One hour played as 240 stored updates, with a wider tolerance because each store rounds to a
// float. Hunger ends at 17.6, below 20, yet evolution still matches the unreduced rate, so a
// single low need does not lower the care factor.
TEST_F(DragonParamsTest, PlayHourFrom66) {
    Ticks(240);
    EXPECT_NEAR(DragonMemory::getHappiness() - 66.0f, -35.2f, 1e-3f);
    EXPECT_NEAR(DragonMemory::getHealth() - 66.0f, -41.8f, 1e-3f);
    EXPECT_NEAR(DragonMemory::getHunger() - 66.0f, -48.4f, 1e-3f);
    EXPECT_NEAR(DragonMemory::getEnergy() - 66.0f, -39.6f, 1e-3f);
    EXPECT_NEAR(DragonMemory::getEvolutionProgress(), 240 * 0.109167f, 1e-2f);
}

// Despite their names, both functions return the scaled span in milliseconds, not a ratio. The
// comparison is exact, so the expected values repeat the float arithmetic step by step; writing
// 0.8f * span instead could differ in the last bit.
TEST_F(DragonParamsTest, AdaptiveSpanBoundaries) {
    struct Case {
        int64_t span;
        float needs;
        float evolution;
    };
    const float h = float(kHour);
    const Case cases[] = {
        {kHour - 1, 1.2f * float(kHour - 1) + float(kHour - 1), 1.2f * float(kHour - 1) + float(kHour - 1)},
        {kHour, h, h},
        {2 * kHour - 1, float(2 * kHour - 1), float(2 * kHour - 1)},
        {2 * kHour, 2 * h - 0.2f * (2 * h), 2 * h},
        {6 * kHour - 1, float(6 * kHour - 1) - 0.2f * float(6 * kHour - 1), float(6 * kHour - 1)},
        {6 * kHour, 6 * h - 0.2f * (6 * h), 6 * h - 0.35f * (6 * h)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DragonParams::GetAdaptiveFactor(c.span), c.needs) << c.span;
        EXPECT_EQ(DragonParams::GetEvolutionAdaptiveFactor(c.span), c.evolution) << c.span;
    }
    // Dividing by the span gives the ratio. Needs switch at 1 h and 2 h, evolution at 1 h and 6 h.
    EXPECT_FLOAT_EQ(DragonParams::GetAdaptiveFactor(kHour - 1) / float(kHour - 1), 2.2f);
    EXPECT_FLOAT_EQ(DragonParams::GetAdaptiveFactor(2 * kHour) / float(2 * kHour), 0.8f);
    EXPECT_FLOAT_EQ(DragonParams::GetEvolutionAdaptiveFactor(6 * kHour) / float(6 * kHour), 0.65f);
}

TEST_F(DragonParamsTest, ShortSpanLeavesAnchorAndIsChargedLater) {
    const int64_t anchor = clock.NowMs();
    Elapse(14999);
    // If the anchor moved on a span too short to charge, frequent updates would lose that time and
    // the dragon would never get hungry.
    EXPECT_EQ(GameMemory::getLastGameRunTime(), anchor);
    EXPECT_EQ(DragonMemory::getHappiness(), 66.0f);
    EXPECT_EQ(DragonMemory::getEvolutionProgress(), 0.0f);

    clock.Set(anchor + 30000);
    DragonParams::Update();
    EXPECT_EQ(GameMemory::getLastGameRunTime(), anchor + 30000);
    // The full 30 s since the untouched anchor is charged at once: 16 * 66 / 3600 = 0.293333 off
    // 66.
    EXPECT_EQ(DragonMemory::getHappiness(), DragonParams::DecreaseStat(66, 16, 30000));
    EXPECT_NEAR(DragonMemory::getHappiness(), 65.706667f, 1e-4f);
}

// A clock set back must neither charge the needs nor pull the anchor back with it. A moved anchor
// would charge the same time twice once the clock is put right.
TEST_F(DragonParamsTest, ClockBehindTheAnchorChangesNothing) {
    const int64_t anchor = clock.NowMs();
    for (int64_t back : {int64_t(0), int64_t(-1), int64_t(-kHour)}) {
        clock.Set(anchor + back);
        DragonParams::Update();
        EXPECT_EQ(GameMemory::getLastGameRunTime(), anchor) << back;
        EXPECT_EQ(DragonMemory::getHunger(), 66.0f) << back;
    }
    // Once the clock passes the anchor by 15 s, updates resume.
    clock.Set(anchor + kTick);
    DragonParams::Update();
    EXPECT_LT(DragonMemory::getHunger(), 66.0f);
}

TEST_F(DragonParamsTest, DamagedAnchorDoesNotWrapTheSpan) {
    // A stored anchor at the far ends of the 64-bit range (a damaged or tampered value).
    store.SetString(MemKeys::GAME_LAST_RUN_TIME, "9223372036854775807");
    // Subtracting the largest 64-bit anchor from a negative time goes below the 64-bit range. If
    // it wrapped to a large positive span, the needs would be emptied; it has to count as a clock
    // behind the anchor.
    clock.Set(-1'000'000);
    DragonParams::Update();
    EXPECT_EQ(DragonMemory::getHunger(), 66.0f);

    store.SetString(MemKeys::GAME_LAST_RUN_TIME, "-9223372036854775808");
    // The opposite end: the true span is too large for 64 bits and must stay positive. The update
    // then writes the current time as the anchor, so the next span is normal again.
    clock.Set(1'000'000);
    DragonParams::Update();
    EXPECT_EQ(DragonMemory::getHunger(), 0.0f); // an endless absence
    EXPECT_EQ(GameMemory::getLastGameRunTime(), 1'000'000);
}

TEST_F(DragonParamsTest, FreshInstallationChargesNothing) {
    // Removes the stage and the anchor that SetUp stored. An update without a dragon must not
    // create need values in the store.
    store.DeleteAll();
    DragonParams::Update();
    EXPECT_FALSE(store.HasKey(MemKeys::DRAGON_PARAM_HUNGER));
}

// Runs the same four ticks asleep and then awake, and expects equal happiness and evolution.
TEST_F(DragonParamsTest, SleepChangesOnlyEnergy) {
    DragonMemory::putDragonToSleep();
    Ticks(4);
    const float happinessAsleep = DragonMemory::getHappiness();
    const float evolutionAsleep = DragonMemory::getEvolutionProgress();
    SetUp(); // a second dragon, awake, over the same span
    // Wakes the dragon and clears evolution explicitly, so both runs start alike whatever SetUp
    // resets.
    DragonMemory::wakeUpDragon();
    DragonMemory::setEvolutionProgress(0);
    Ticks(4);
    EXPECT_EQ(DragonMemory::getHappiness(), happinessAsleep);
    EXPECT_EQ(DragonMemory::getEvolutionProgress(), evolutionAsleep);
}

TEST_F(DragonParamsTest, CareFactorThresholds) {
    struct Case {
        float hunger, energy, happiness, hygiene, factor;
    };
    // The needs count together, not one by one: 100, 100, 80, 80 averages 90 and earns 1.2, while
    // 89.99 with three 90s just misses it. An average of exactly 20 still gives 1.0.
    const Case cases[] = {
        {90, 90, 90, 90, 1.2f},     {100, 100, 80, 80, 1.2f}, {89.99f, 90, 90, 90, 1.0f}, {20, 20, 20, 20, 1.0f},
        {19.99f, 20, 20, 20, 0.6f}, {0, 0, 0, 0, 0.6f},       {-50, 10, 10, 10, 0.6f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DragonParams::GetEvolutionParamsFactor(c.hunger, c.energy, c.happiness, c.hygiene), c.factor)
            << c.hunger << " " << c.energy << " " << c.happiness << " " << c.hygiene;
}
