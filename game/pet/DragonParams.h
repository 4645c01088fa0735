#pragma once
#include <cstdint>

namespace tolvane {

// The needs and evolution simulation. There is no per-frame step: each call charges the
// whole real-time span since the stored last-run anchor, so a 15-second tick during play
// and a catch-up after days away use the same formulas. Adaptive factors make short spans
// decay faster and long absences slower than the nominal hourly rates. All arithmetic is
// single precision, left to right; the span is converted to float once per formula.
class DragonParams {
public:
    static constexpr float MAX_EVOLUTION_PARAM = 1000.0f;
    static constexpr float MAX_PARAM_VAL = 100.0f;
    static constexpr float GAME_PARAMS_UPDATE_FREQUENCY_IN_SECONDS = 15.0f;
    static constexpr int64_t UPDATE_DELAY = 15000;
    static constexpr float MILIS_IN_FIVE_MINUTES = 300000.0f;
    static constexpr float MILIS_IN_HOUR = 3600000.0f;
    static constexpr float HAPPINESS_DECREASE = 16.0f;
    static constexpr float HYGIENE_DECREASE = 19.0f;
    static constexpr float HUNGER_DECREASE = 22.0f;
    // Energy lost per hour awake; ten times this is gained per hour asleep.
    static constexpr float ENERGY_MODIFIER = 18.0f;
    static constexpr float LONG_TERM_ATTRIBUTE_CHANGE_FACTOR = 0.33f;
    static constexpr float ADAPTIVE_DECREASER = 0.2f;
    static constexpr float ADAPTIVE_INCREASER = 1.2f;
    static constexpr float EVOLUTION_ADAPTIVE_DECREASER = 0.35f;
    static constexpr float EVOLUTION_INCREASE = 2.0f;
    static constexpr float BABY_EVOLUTION_FACTOR = 11.0f;
    static constexpr float TEEN_EVOLUTION_FACTOR = 8.0f;
    static constexpr float ADULT_EVOLUTION_FACTOR = 4.0f;
    // How the average of the four needs speeds growth: from THRIVING_CARE_AVERAGE on it grows
    // THRIVING_GROWTH times as fast, below NEGLECTED_CARE_AVERAGE only NEGLECTED_GROWTH times.
    static constexpr float THRIVING_CARE_AVERAGE = 90.0f, THRIVING_GROWTH = 1.2f;
    static constexpr float NEGLECTED_CARE_AVERAGE = 20.0f, NEGLECTED_GROWTH = 0.6f;
    // One care interaction (washing, fetching) changes a need by these two multiplied.
    static constexpr float DRAGON_PARAMS_CHANGER = 0.36f;
    static constexpr float DRAGON_PARAMS_INTERACTION_CHANGER = 4.0f;

    // Charges the span since the last-run anchor when it is at least UPDATE_DELAY; a shorter,
    // zero or negative span changes nothing and leaves the anchor where it is.
    static void Update();
    static void UpdateParams(int64_t timeDifference);
    static float DecreaseStat(float currentValue, float decreasePerHour, int64_t timeDifference);
    static float IncreaseStat(float currentValue, float increasePerHour, int64_t timeDifference, float max);
    static float GetAdaptiveFactor(int64_t timeDifference);
    static float GetEvolutionAdaptiveFactor(int64_t timeDifference);
    static float GetStadiumEvolutionFactor();
    static float GetEvolutionParamsFactor(float hunger, float energy, float happiness, float hygiene);
    static void UpdateEvolution(float hunger, float energy, float happiness, float hygiene, int64_t timeDifference);
};

} // namespace tolvane
