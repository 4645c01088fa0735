/*
 * Charges elapsed real time to the dragon's needs and evolution in one step, whatever the length
 * of the span. Update measures the span since the stored anchor, moves the anchor and hands the
 * span to UpdateParams, which lowers or refills the needs and then grows evolution. State lives in
 * DragonMemory and GameMemory; nothing is kept here between calls.
 */
#include "game/pet/DragonParams.h"

#include "game/core/GameClock.h"
#include "game/core/GameMemory.h"
#include "game/pet/DragonMemory.h"

#include <limits>

namespace tolvane {

void DragonParams::Update() {
    const int64_t now = GameClock::GetTime();
    const int64_t last = GameMemory::getLastGameRunTime();
    int64_t span = 0;
    // A damaged anchor far from now must not wrap the span around to a small or negative one.
    if (__builtin_sub_overflow(now, last, &span))
        span = last < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    // Short spans add up because the anchor stays: calls 10 s and 20 s after it charge nothing,
    // then the full 20 s.
    if (span < UPDATE_DELAY) return;
    // Moved before the charge, so an interruption between the two loses this span instead of
    // charging it twice.
    GameMemory::setLastGameRunTime(GameClock::GetTime());
    UpdateParams(span);
}

void DragonParams::UpdateParams(int64_t timeDifference) {
    // All needs are read before any is written, because evolution below is judged on the care
    // level before this span's decay.
    const bool sleeping = DragonMemory::isDragonSleeping();
    const float happiness = DragonMemory::getHappiness();
    const float health = DragonMemory::getHealth();
    const float hunger = DragonMemory::getHunger();
    const float energy = DragonMemory::getEnergy();

    DragonMemory::SetHappiness(DecreaseStat(happiness, HAPPINESS_DECREASE, timeDifference));
    DragonMemory::SetHealth(DecreaseStat(health, HYGIENE_DECREASE, timeDifference));
    DragonMemory::SetHunger(DecreaseStat(hunger, HUNGER_DECREASE, timeDifference));
    if (sleeping)
        DragonMemory::SetEnergy(IncreaseStat(energy, ENERGY_MODIFIER * 10.0f, timeDifference, MAX_PARAM_VAL));
    else
        DragonMemory::SetEnergy(DecreaseStat(energy, ENERGY_MODIFIER, timeDifference));

    UpdateEvolution(hunger, energy, happiness, health, timeDifference);
}

// The span thresholds are compared in whole milliseconds: above 2^24 ms (4.7 hours) a float
// cannot tell 6 hours from 1 ms less, and the six-hour step must fall exactly on six hours.
namespace {
constexpr int64_t kHourMs = 3600000;
}

// Hunger at 22 per hour shows the steps: 30 minutes count 2.2 times and cost 24.2, one hour costs
// 22, three hours count 0.8 times and cost 52.8.
float DragonParams::GetAdaptiveFactor(int64_t timeDifference) {
    const float t = float(timeDifference);
    if (timeDifference >= 2 * kHourMs) return t - ADAPTIVE_DECREASER * t;
    if (timeDifference >= kHourMs) return t;
    return ADAPTIVE_INCREASER * t + t;
}

// Full rate holds from one hour up to six; from there 65% counts, so six hours weigh as 3.9.
float DragonParams::GetEvolutionAdaptiveFactor(int64_t timeDifference) {
    const float t = float(timeDifference);
    if (timeDifference >= 6 * kHourMs) return t - EVOLUTION_ADAPTIVE_DECREASER * t;
    if (timeDifference >= kHourMs) return t;
    return ADAPTIVE_INCREASER * t + t;
}

float DragonParams::DecreaseStat(float currentValue, float decreasePerHour, int64_t timeDifference) {
    const float result = currentValue - (GetAdaptiveFactor(timeDifference) * decreasePerHour + 1.0f) / MILIS_IN_HOUR;
    return result <= 0.0f ? 0.0f : result;
}

float DragonParams::IncreaseStat(float currentValue, float increasePerHour, int64_t timeDifference, float max) {
    const float t = float(timeDifference);
    float rate = increasePerHour;
    // From five minutes on only 0.33 of the rate applies: an hour asleep charged at once adds 180
    // * 0.33 = 59.4 energy.
    if (t >= MILIS_IN_FIVE_MINUTES) rate = LONG_TERM_ATTRIBUTE_CHANGE_FACTOR * rate;
    const float result = (rate * t + 1.0f) / MILIS_IN_HOUR + currentValue;
    if (result <= 0.0f) return 0.0f;
    if (result > max) return max;
    return result;
}

float DragonParams::GetStadiumEvolutionFactor() {
    switch (DragonMemory::getDragonStadium()) {
    case DragonStadium::TEEN: return TEEN_EVOLUTION_FACTOR;
    case DragonStadium::ADULT: return ADULT_EVOLUTION_FACTOR;
    default: return BABY_EVOLUTION_FACTOR;
    }
}

float DragonParams::GetEvolutionParamsFactor(float hunger, float energy, float happiness, float hygiene) {
    const float sum = hunger + happiness + hygiene + energy;
    // A sum that is not above zero, NaN included, averages 0 and so grows at the neglected rate.
    const float average = sum > 0.0f ? sum * 0.25f : 0.0f;
    if (average >= THRIVING_CARE_AVERAGE) return THRIVING_GROWTH;
    if (average >= NEGLECTED_CARE_AVERAGE) return 1.0f;
    return NEGLECTED_GROWTH;
}

void DragonParams::UpdateEvolution(float hunger, float energy, float happiness, float hygiene, int64_t timeDifference) {
    const float p = GetEvolutionParamsFactor(hunger, energy, happiness, hygiene);
    const float s = GetStadiumEvolutionFactor();
    const float e = GetEvolutionAdaptiveFactor(timeDifference);
    const float gain = p * (s * e + 1.0f) / MILIS_IN_HOUR;
    const float progress = DragonMemory::getEvolutionProgress() + gain;
    // IncreaseStat adds a small gain that ignores care and caps the total at 1000. For a baby with
    // average needs of 50, one hour gives 11 from care plus 2 * 0.33 = 0.66.
    DragonMemory::setEvolutionProgress(IncreaseStat(progress, EVOLUTION_INCREASE, timeDifference, MAX_EVOLUTION_PARAM));
}

} // namespace tolvane
